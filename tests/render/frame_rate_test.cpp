#include "render/frame_rate.h"

#include <gtest/gtest.h>

#include "app/event_log.h"
#include "support/test_support.h"

namespace qe {
namespace {

// Runs frames ending at the given ticks the way the frame loop does, remembering the warning.
struct FrameLoop {
  explicit FrameLoop(std::uint32_t start) : meter(start) {}

  void Frames(std::initializer_list<std::uint32_t> ends, bool highQuality = false) {
    for (std::uint32_t end : ends) {
      const FrameRateMeter::Outcome o = meter.CountFrame(end, highQuality, warned);
      if (o.PeriodEnded) ++periods;
      if (o.ShowRate) shownRates.push_back(meter.FrameRate);
      if (o.WarnLowRate) {
        ++warnings;
        warned = true;
      }
    }
  }
  void Every(std::uint32_t from, std::uint32_t step, int count) {
    for (int i = 1; i <= count; ++i) Frames({from + step * i});
  }

  FrameRateMeter meter;
  bool warned = false;
  int warnings = 0;
  int periods = 0;
  std::vector<float> shownRates;
};

TEST(FrameRate, PeriodEndsAfterMoreThanOneSecond) {
  FrameLoop run(0);
  run.Every(0, 10, 100);  // the 100th frame ends at exactly 1000: not yet
  EXPECT_EQ(run.periods, 0);
  run.Frames({1010});
  ASSERT_EQ(run.periods, 1);
  EXPECT_FLOAT_EQ(run.meter.FrameRate, 101 * 1000.0f / 1010);
  EXPECT_EQ(run.meter.PeriodStart, 1010u);
  EXPECT_EQ(run.meter.FrameCount, 0);
  EXPECT_EQ(run.warnings, 0);
}

TEST(FrameRate, OneLongFrameIsAPeriodOfOneFrame) {
  FrameLoop run(5000);
  run.Frames({5000 + 1500});
  ASSERT_EQ(run.periods, 1);
  EXPECT_FLOAT_EQ(run.meter.FrameRate, 1000.0f / 1500);
  EXPECT_EQ(run.meter.PreviousFrameRate, 0);
}

TEST(FrameRate, WarnsOnceAfterTwoSlowPeriodsInARow) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> frameEnds;  // from tick 0
    int warnings;
  };
  const Case cases[] = {
      // The rate before the first period counts as 0, so a slow first period warns at once.
      {"slow first period", {1200}, 1},
      {"slow every period", {1200, 2400, 3600, 4800}, 1},
      // 11 frames in 1001 ms: fast; then one or two slow periods.
      {"fast then slow once", {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1001, 2200}, 0},
      {"fast then slow twice",
       {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1001, 2200, 3400},
       1},
      // Exactly 5 frames per second is not below 5.
      {"five per second", {200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000, 2200}, 0},
  };
  for (const Case& c : cases) {
    FrameLoop run(0);
    for (std::uint32_t end : c.frameEnds) run.Frames({end});
    EXPECT_EQ(run.warnings, c.warnings) << c.name;
  }
}

TEST(FrameRate, AnEarlierWarningIsNotRepeated) {
  FrameLoop run(0);
  run.warned = true;
  run.Frames({2000, 4000});
  EXPECT_EQ(run.warnings, 0);
}

TEST(FrameRate, HighQualityMeasuresButNeitherShowsNorWarns) {
  FrameLoop run(0);
  run.Frames({3000, 6000}, true);
  EXPECT_EQ(run.periods, 2);
  EXPECT_TRUE(run.shownRates.empty());
  EXPECT_EQ(run.warnings, 0);
  EXPECT_FLOAT_EQ(run.meter.FrameRate, 1000.0f / 3000);
  // Back to normal drawing, the next slow period warns: both it and the one before were slow.
  run.Frames({9000});
  EXPECT_EQ(run.warnings, 1);
  EXPECT_EQ(run.shownRates.size(), 1u);
}

TEST(FrameRate, TickCounterWrap) {
  FrameLoop run(0xFFFFFC00u);  // 1024 ms before the wrap
  run.Frames({0xFFFFFE00u, 20});
  ASSERT_EQ(run.periods, 1);
  EXPECT_FLOAT_EQ(run.meter.FrameRate, 2 * 1000.0f / 1044);
}

TEST(FrameRate, WarningLines) {
  test::TempDir dir;
  test::RecordingHost host;
  EventLog log(host, dir.Folder() + "log.txt");
  std::vector<std::string>& lines = host.LogLines;
  log.SetClock([] { return std::time_t{1700000000}; });
  LogLowFrameRateWarning(log);
  const std::string stamp = EventLog::FileStamp(1700000000);
  EXPECT_EQ(test::ReadFile(dir.Path() / "log.txt"),
            stamp + "   \r\n" + stamp + "    LOW FPS WARNING! Install latest drivers !!!\r\n" +
                stamp + "   \r\n");
  EXPECT_EQ(lines.size(), 3u);
}

}  // namespace
}  // namespace qe
