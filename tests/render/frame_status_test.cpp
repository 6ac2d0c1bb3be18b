// What the frame reports: the frame rate in the title line and the one-time warning for a
// machine that draws too slowly.

#include <gtest/gtest.h>

#include <algorithm>

#include "frame_fixture.h"
#include "render/paint_frame.h"

namespace qe {
namespace {

const std::vector<std::string> kWarning = {"", " LOW FPS WARNING! Install latest drivers !!!", ""};

class FrameStatusTest : public test::FrameTest {
 protected:
  void SetUp() override {
    test::FrameTest::SetUp();
    host_.FrameCalls.clear();
    lines_.clear();
    host_.Titles.clear();
  }
  // Frames every step ms, the first one step after start.
  void Frames(int count, std::uint32_t step) {
    for (int i = 0; i < count; ++i) {
      host_.Now += step;
      PaintFrame(frame());
    }
  }
  int WarningsLogged() const {
    int n = 0;
    for (std::size_t i = 0; i + 3 <= lines_.size(); ++i)
      n += std::equal(kWarning.begin(), kWarning.end(), lines_.begin() + i);
    return n;
  }
  int WarningWindows() const {
    return static_cast<int>(
        std::count(host_.FrameCalls.begin(), host_.FrameCalls.end(), "low frame rate window"));
  }
};

TEST_F(FrameStatusTest, TitleShowsTheRateOfEachSecond) {
  Frames(10, 100);
  EXPECT_TRUE(host_.Titles.empty()) << "the first second is not over";
  Frames(1, 100);  // 11 frames in 1100 ms
  ASSERT_EQ(host_.Titles.size(), 1u);
  EXPECT_EQ(host_.Titles.back(), "Quirelle(1.0 b18) :: OpenGL  // 96x64 //  FPS : 10");
  Frames(40, 25);  // 40 frames in 1000 ms: not yet over
  Frames(1, 25);
  EXPECT_EQ(host_.Titles.back(), "Quirelle(1.0 b18) :: OpenGL  // 96x64 //  FPS : 40");
  EXPECT_EQ(WarningsLogged(), 0);
  EXPECT_EQ(WarningWindows(), 0);
}

TEST_F(FrameStatusTest, SlowDrawingWarnsOncePerRun) {
  Frames(1, 2000);  // half a frame per second; the rate before counts as 0
  EXPECT_EQ(WarningsLogged(), 1);
  EXPECT_EQ(WarningWindows(), 1);
  EXPECT_TRUE(program_.LowFpsWarned);
  EXPECT_EQ(host_.Titles.back(), "Quirelle(1.0 b18) :: OpenGL  // 96x64 //  FPS : 0");
  Frames(3, 2000);
  EXPECT_EQ(WarningsLogged(), 1);
  EXPECT_EQ(WarningWindows(), 1);
}

TEST_F(FrameStatusTest, HighQualityKeepsItsTitleAndNeverWarns) {
  program_.Cover.HighQuality = 1;
  program_.Cover.HighQualityDone = 1;  // the finished picture is shown
  Frames(3, 2000);
  EXPECT_TRUE(host_.Titles.empty());
  EXPECT_EQ(WarningsLogged(), 0);
  EXPECT_FALSE(program_.LowFpsWarned);
}

}  // namespace
}  // namespace qe
