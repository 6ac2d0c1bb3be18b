#include "app/manual_address.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

TEST(ManualAddress, TheBuildsCopyFirstThenTheInstalledPlace) {
  test::TempDir root;
  fs::create_directories(root.Path() / "bin");
  const std::string bin = (root.Path() / "bin").string();
  // The address is built from the resolved path, so the expected values use the canonical root
  // too.
  const std::string canonicalRoot = fs::canonical(root.Path()).string();
  // Nothing beside the executable: the installed documentation.
  EXPECT_EQ(ManualAddress(bin), "file://" + canonicalRoot + "/share/doc/quirelle/manual.html");
  fs::create_directories(root.Path() / "bin/doc");
  test::WriteFile(root.Path() / "bin/doc/manual.html", "<html></html>");
  EXPECT_EQ(ManualAddress(bin), "file://" + canonicalRoot + "/bin/doc/manual.html");
}

// A space becomes %20, # becomes %23 and % becomes %25, so the address holds no raw blank.
TEST(ManualAddress, FolderNamesAreEncodedForTheBrowser) {
  test::TempDir root;
  const fs::path folder = root.Path() / "My Books #2 100%";
  fs::create_directories(folder / "doc");
  test::WriteFile(folder / "doc/manual.html", "<html></html>");
  const std::string address = ManualAddress(folder.string());
  EXPECT_NE(address.find("/My%20Books%20%232%20100%25/doc/manual.html"), std::string::npos)
      << address;
  EXPECT_EQ(address.find(' '), std::string::npos);
}

}  // namespace
}  // namespace qe
