/*
 * Tests FormActivate's first run, which makes a new cover, places the windows, opens any cover
 * named on the command line from the program folder's books folder, and shows the windows; later
 * calls do nothing. The fixture seeds a program folder, starts a headless session and remembers
 * how many lines were logged by then. RecordedSteps hands FormActivate two callbacks that note the
 * log length when each runs. At finds a line after that mark, so steps and log lines can be put in
 * order by comparing positions.
 */
#include "session/first_activation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/program.h"
#include "app/program_folder.h"
#include "document/short_string.h"
#include "session/headless_session.h"
#include "support/test_support.h"

namespace qe {
namespace {

TEST(CommandLineCoverPath, AlwaysTakesTheCoverFromTheBooksFolder) {
  EXPECT_EQ(CommandLineCoverPath("/p/", "demo.qe"), "/p/books/demo.qe");
  // Only the file name is kept, so even an absolute path elsewhere lands in /p/books/.
  EXPECT_EQ(CommandLineCoverPath("/p/", "/home/u/covers/demo.qe"), "/p/books/demo.qe");
  // A name with a space keeps the space, and the ".." folder is dropped with the rest of the path.
  EXPECT_EQ(CommandLineCoverPath("/p/", "../books/my cover.qe"), "/p/books/my cover.qe");
}

class FirstActivationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder()));
    session_ = HeadlessSession::Start(program_, {64, 48});
    // mark_ skips what the session logged while starting, so host_.Logged[mark_] is the
    // activation's first line.
    mark_ = host_.Logged.size();
  }

  // The steps the windows take, each with the number of lines logged by then.
  ActivationSteps RecordedSteps() {
    return {[this] {
              steps_.push_back({"place", host_.Logged.size()});
            },
            [this] {
              steps_.push_back({"show", host_.Logged.size()});
            }};
  }
  std::ptrdiff_t At(const std::string& line) const {
    // Searches only from mark_, so an identical line logged during start-up is never matched.
    const auto it = std::find(host_.Logged.begin() + static_cast<std::ptrdiff_t>(mark_),
                              host_.Logged.end(), line);
    // A missing line yields Logged.size(), which sorts after every present line;
    // WithoutACommandLineCoverTheNewCoverStays relies on this.
    return it - host_.Logged.begin();
  }

  test::TempDir home_;
  test::RecordingHost host_;
  Program program_{host_, home_.Folder()};
  std::unique_ptr<HeadlessSession> session_;
  std::size_t mark_ = 0;
  std::vector<std::pair<std::string, std::size_t>> steps_;
};

TEST_F(FirstActivationTest, MakesANewCoverPlacesTheWindowsThenOpensTheCommandLineCover) {
  const std::string path = home_.Folder() + "books/demo.qe";
  // The folder in the argument is ignored; the cover opened is home_/books/demo.qe, the path built
  // above.
  FormActivate(program_, std::string("/somewhere/else/demo.qe"), RecordedSteps());

  EXPECT_EQ(host_.Logged[mark_], "First Activation in progress.");
  EXPECT_LT(At("Loading Pictures to forms..."), At("Open book from command line:"));
  // The path is logged on the line right after the heading, not on the same line.
  EXPECT_EQ(host_.Logged[static_cast<std::size_t>(At("Open book from command line:")) + 1], path);
  EXPECT_LT(At("Open book from command line:"), At("Open cover from " + path));
  EXPECT_LT(At("Open cover from " + path), At("Showing main windows."));
  EXPECT_EQ(host_.Logged.back(), "Showing main windows.");
  ASSERT_EQ(steps_.size(), 2u);
  // Placed after the new cover, before the command line's cover.
  EXPECT_EQ(steps_[0].first, "place");
  EXPECT_GT(steps_[0].second, static_cast<std::size_t>(At("Loading Pictures to forms...")));
  // "place" ran once the pictures had been loaded and no later than the command line's heading.
  EXPECT_LE(steps_[0].second, static_cast<std::size_t>(At("Open book from command line:")));
  // "show" ran last, after every line had been logged.
  EXPECT_EQ(steps_[1], std::make_pair(std::string("show"), host_.Logged.size()));
  EXPECT_TRUE(host_.Messages.empty()) << host_.Messages.front();
  // The demo, left under the working copy's name as every opened cover is.
  EXPECT_EQ(GetShortString(program_.Cover.BookName), "current");
  EXPECT_EQ(program_.Cover.DrawTable, 1);
  EXPECT_FALSE(program_.FirstActivation);

  // Later activations do nothing.
  const std::size_t lines = host_.Logged.size();
  // FirstActivation is now false, so neither a log line nor a step is added.
  FormActivate(program_, std::string("demo.qe"), RecordedSteps());
  EXPECT_EQ(host_.Logged.size(), lines);
  EXPECT_EQ(steps_.size(), 2u);
}

TEST_F(FirstActivationTest, WithoutACommandLineCoverTheNewCoverStays) {
  FormActivate(program_, std::nullopt, RecordedSteps());
  // The heading is never logged, so At returns the log's length.
  EXPECT_EQ(At("Open book from command line:"), static_cast<std::ptrdiff_t>(host_.Logged.size()));
  EXPECT_EQ(GetShortString(program_.Cover.BookName), "unnamed");
  EXPECT_EQ(steps_.size(), 2u);
}

// Started with a cover that is not there, the user is told so instead of finding a new cover
// without a word.
TEST_F(FirstActivationTest, AMissingCommandLineCoverIsReported) {
  const std::string path = home_.Folder() + "books/nothing.qe";
  FormActivate(program_, std::string("nothing.qe"), RecordedSteps());
  ASSERT_EQ(host_.Messages.size(), 1u);
  // The message holds two lines: a heading, then the full path in the books folder with its
  // reason.
  EXPECT_EQ(host_.Messages[0], "Can't open cover\n" + path + ": no such file");
  EXPECT_LT(At("ERROR: Loading " + path), At("Showing main windows."));
  EXPECT_EQ(GetShortString(program_.Cover.BookName), "unnamed");
  EXPECT_EQ(steps_.size(), 2u);
}

}  // namespace
}  // namespace qe
