#include "app/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    const ProgramFolderChoice choice = ResolveProgramFolder(test::BuildFolder(), home.string());
    EXPECT_EQ(choice.Error, "");
    EXPECT_EQ(choice.Path, home.string() + "/");
    ExpectSeeded(choice.Path);
  }
}

TEST(ProgramFolder, AFolderInUseIsNotRefilled) {
  TempDir dir;
  test::WriteFile(dir.Path() / "log.txt", "mine");
  const ProgramFolderChoice choice = ResolveProgramFolder(test::BuildFolder(), dir.Folder());
  EXPECT_EQ(choice.Path, dir.Folder());
  EXPECT_FALSE(fs::exists(dir.Path() / "book.kgl"));  // a missing file stays missing
  EXPECT_EQ(test::ReadFile(dir.Path() / "log.txt"), "mine");
}

TEST(ProgramFolder, TheBuildFolderRunsInPlace) {
  const ProgramFolderChoice choice = ResolveProgramFolder(test::BuildFolder(), std::nullopt);
  EXPECT_EQ(choice.Error, "");
  EXPECT_EQ(choice.Path, test::BuildFolder());
}

TEST(ProgramFolder, AnInstalledCopyUsesTheUserDataFolderSeededFromShare) {
  TempDir dir;
  // An installed layout: prefix/bin holds the executable, prefix/share/quirelle the resources.
  const fs::path share = dir.Path() / "prefix" / "share" / "quirelle";
  std::string error;
  ASSERT_TRUE(SeedProgramFolder(test::BuildFolder(), share.string(), error)) << error;
  fs::create_directories(dir.Path() / "prefix" / "bin");
  ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "data").string());

  const ProgramFolderChoice choice =
      ResolveProgramFolder((dir.Path() / "prefix" / "bin").string(), std::nullopt);
  EXPECT_EQ(choice.Error, "");
  EXPECT_EQ(choice.Path, (dir.Path() / "data" / "quirelle").string() + "/");
  ExpectSeeded(choice.Path);
}

TEST(ProgramFolder, NoResourcesAnywhereIsAClearError) {
  TempDir dir;
  const ProgramFolderChoice choice =
      ResolveProgramFolder(dir.Folder(), (dir.Path() / "home").string());
  EXPECT_NE(choice.Error.find("No shipped resources"), std::string::npos) << choice.Error;
  EXPECT_FALSE(fs::exists(dir.Path() / "home"));
}

}  // namespace
}  // namespace qe
