#include "app/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/error.h"
#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::TempDir;

void ExpectSeeded(const std::string& folder) {
  EXPECT_TRUE(HoldsShippedResources(folder)) << folder;
  for (const char* sub : kShippedFolders) EXPECT_TRUE(fs::is_directory(fs::path(folder) / sub));
  // The demo cover arrives with its pictures, so it renders from the new folder.
  EXPECT_EQ(fs::file_size(fs::path(folder) / kShippedDemoCover), 97112u);
  EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / kShippedDemoFolder / "main1.jpg"));
}

TEST(ProgramFolder, ExplicitHomeIsSeededWhenMissingOrEmpty) {
  TempDir dir;
  for (const fs::path& home : {dir.Path() / "new" / "home", dir.Path() / "empty"}) {
    fs::create_directories(dir.Path() / "empty");
    std::string folder;
    ASSERT_NO_THROW(folder = ResolveProgramFolder(test::BuildFolder(), home.string()));
    EXPECT_EQ(folder, home.string() + "/");
    ExpectSeeded(folder);
  }
}

// A folder the user made for the program, with a book folder and a log of their own in it: it
// holds none of the shipped files, so it gets them, and keeps what it had.
TEST(ProgramFolder, AFolderOfTheUsersOwnFilesIsSeededAroundThem) {
  TempDir dir;
  const std::map<std::string, std::string> own = {{"books/Mine.qe", "my cover"},
                                                  {"books/Mine/main1.jpg", "my picture"},
                                                  {"ScreenShots/ss1.jpg", "my screenshot"},
                                                  {"log.txt", "my log"}};
  for (const auto& [name, content] : own) {
    fs::create_directories((dir.Path() / name).parent_path());
    test::WriteFile(dir.Path() / name, content);
  }
  std::string folder;
  bool seeded = false;
  ASSERT_NO_THROW(folder = ResolveProgramFolder(test::BuildFolder(), dir.Folder(), &seeded));
  EXPECT_EQ(folder, dir.Folder());
  EXPECT_TRUE(seeded);
  ExpectSeeded(folder);
  for (const auto& [name, content] : own) EXPECT_EQ(test::ReadFile(dir.Path() / name), content);

  // From now on it is a program folder like any other.
  ASSERT_NO_THROW(ResolveProgramFolder(test::BuildFolder(), dir.Folder(), &seeded));
  EXPECT_FALSE(seeded);
}

// Any one shipped file makes a folder one in use: the others stay missing, as after a user
// removed them, and nothing of the folder changes.
TEST(ProgramFolder, AFolderInUseIsNotRefilled) {
  for (const char* shipped : kShippedFiles) {
    TempDir dir;
    test::WriteFile(dir.Path() / "log.txt", "mine");
    test::WriteFile(dir.Path() / shipped, "mine");
    std::string folder;
    bool seeded = true;
    ASSERT_NO_THROW(folder = ResolveProgramFolder(test::BuildFolder(), dir.Folder(), &seeded))
        << shipped;
    EXPECT_EQ(folder, dir.Folder());
    EXPECT_FALSE(seeded) << shipped;
    for (const char* name : kShippedFiles) {
      if (std::string(name) != shipped) {
        EXPECT_FALSE(fs::exists(dir.Path() / name)) << shipped;
      }
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "books")) << shipped;
    EXPECT_EQ(test::ReadFile(dir.Path() / shipped), "mine");
    EXPECT_EQ(test::ReadFile(dir.Path() / "log.txt"), "mine");
  }
}

// The user's own demo, cover or book folder, is neither replaced nor mixed with the shipped one.
TEST(ProgramFolder, TheUsersOwnDemoIsLeftAlone) {
  for (const std::string mine : {kShippedDemoCover, "books/demo/notes.txt"}) {
    TempDir dir;
    fs::create_directories((dir.Path() / mine).parent_path());
    test::WriteFile(dir.Path() / mine, "mine");
    std::string folder;
    ASSERT_NO_THROW(folder = ResolveProgramFolder(test::BuildFolder(), dir.Folder())) << mine;
    EXPECT_TRUE(HoldsShippedResources(folder)) << mine;
    EXPECT_EQ(test::ReadFile(dir.Path() / mine), "mine");
    const bool coverIsMine = mine == kShippedDemoCover;
    EXPECT_EQ(fs::exists(dir.Path() / kShippedDemoCover), coverIsMine) << mine;
    EXPECT_EQ(fs::exists(dir.Path() / kShippedDemoFolder), !coverIsMine) << mine;
    EXPECT_FALSE(fs::exists(dir.Path() / kShippedDemoFolder / "main1.jpg")) << mine;
  }
}

TEST(ProgramFolder, AHomeThatIsAFileIsAClearErrorAndStaysAsItWas) {
  TempDir dir;
  test::WriteFile(dir.Path() / "home", "not a folder");
  const std::string error = test::ThrownText<Error>(
      [&dir] { ResolveProgramFolder(test::BuildFolder(), (dir.Path() / "home").string()); });
  EXPECT_NE(error.find("Can't create program folder"), std::string::npos) << error;
  EXPECT_EQ(test::ReadFile(dir.Path() / "home"), "not a folder");
}

TEST(ProgramFolder, TheBuildFolderRunsInPlace) {
  std::string folder;
  ASSERT_NO_THROW(folder = ResolveProgramFolder(test::BuildFolder(), std::nullopt));
  EXPECT_EQ(folder, test::BuildFolder());
}

TEST(ProgramFolder, AnInstalledCopyUsesTheUserDataFolderSeededFromShare) {
  TempDir dir;
  // An installed layout: prefix/bin holds the executable, prefix/share/quirelle the resources.
  const fs::path share = dir.Path() / "prefix" / "share" / "quirelle";
  ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), share.string()));
  fs::create_directories(dir.Path() / "prefix" / "bin");
  ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "data").string());

  std::string folder;
  ASSERT_NO_THROW(folder =
                      ResolveProgramFolder((dir.Path() / "prefix" / "bin").string(), std::nullopt));
  EXPECT_EQ(folder, (dir.Path() / "data" / "quirelle").string() + "/");
  ExpectSeeded(folder);
}

TEST(ProgramFolder, NoResourcesAnywhereIsAClearError) {
  TempDir dir;
  const std::string error = test::ThrownText<Error>(
      [&dir] { ResolveProgramFolder(dir.Folder(), (dir.Path() / "home").string()); });
  EXPECT_NE(error.find("No shipped resources"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(dir.Path() / "home"));
}

}  // namespace
}  // namespace qe
