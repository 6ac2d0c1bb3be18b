// Telling the desktop's cover from a command on the command line.

#include "cli/entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace qe {
namespace {

// Builds the argv that main would receive, with "quirelle" put in front as argv[0] and a null
// pointer at the end. argc counts the program name but not that null, so {"info"} gives argc 2.
// The args vector is taken by value, so the insert and the data() pointers touch only this copy.
EntryRequest Read(std::vector<std::string> args) {
  args.insert(args.begin(), "quirelle");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return ReadEntry(static_cast<int>(args.size()), argv.data());
}

// The three cases are a bare relative name, a path after --home with an upper-case extension, and
// a file that has no extension. The last one is written first so that it exists on disk.
TEST(ReadEntry, AFirstArgumentThatNamesACoverStartsTheDesktopWithIt) {
  test::TempDir dir;
  const std::string file = dir.Folder() + "cover-without-extension";
  test::WriteFile(file, "");
  struct Case {
    std::vector<std::string> args;
    std::string cover;
  };
  const Case cases[] = {
      {{"demo.qe"}, "demo.qe"},
      {{"--home", dir.Folder(), "/far/away/Book.QE"}, "/far/away/Book.QE"},
      {{file}, file},
  };
  for (const Case& c : cases) {
    const EntryRequest request = Read(c.args);
    EXPECT_FALSE(request.Done) << c.cover;
    EXPECT_EQ(request.Run, nullptr) << c.cover;
    EXPECT_EQ(request.Cover, c.cover);
  }

  // With no arguments at all, the request is not done, runs no command and carries no cover.
  const EntryRequest none = Read({});
  EXPECT_FALSE(none.Done);
  EXPECT_EQ(none.Run, nullptr);
  EXPECT_FALSE(none.Cover);
}

TEST(ReadEntry, ACommandOrAnUnknownWordIsNoCover) {
  // "info" names a command, so the word after it lands in Arguments rather than in Cover.
  const EntryRequest info = Read({"info", "demo.qe"});
  ASSERT_NE(info.Run, nullptr);
  EXPECT_FALSE(info.Cover);
  EXPECT_EQ(info.Arguments, std::vector<std::string>{"demo.qe"});

  // Neither a command nor a cover file: the usage, status 2.
  testing::internal::CaptureStderr();
  // Stderr is captured only around this call, so err holds nothing but what ReadEntry printed for
  // the misspelled word.
  const EntryRequest unknown = Read({"rendr"});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(unknown.Done, 2);
  EXPECT_NE(err.find("unknown command rendr"), std::string::npos) << err;
}

}  // namespace
}  // namespace qe
