/*
 * Checks the strings the status bar and window title are built from: the title line, the frame
 * rate, the high-quality progress percentage, the completion line with its elapsed time, and the
 * half-to-even rounding they rely on. The locale test sets the time locale inside scoped objects,
 * so each locale holds only for its own checks. If a second time locale cannot be made, that part
 * is skipped after the C-locale checks have already run.
 */
#include "render/status_text.h"

#include <gtest/gtest.h>

#include <string>

#include "app/show_status.h"
#include "support/test_support.h"

namespace qe {
namespace {

TEST(StatusText, TitleLine) {
  EXPECT_EQ(StatusTitle(800, 600, "HQ"), "Quirelle(1.0 b18) :: OpenGL  // 800x600 // HQ");
  EXPECT_EQ(StatusTitle(1024, 7, " FPS : 60"),
            "Quirelle(1.0 b18) :: OpenGL  // 1024x7 //  FPS : 60");
}

TEST(StatusText, FrameRateRoundsHalvesToEven) {
  struct Case {
    float rate;
    const char* text;
  };
  // Halves go to the even neighbour (59.5 and 60.5 both give 60, 61.5 gives 62), and other values
  // go to the nearest whole number (60.51 gives 61, 0.667 gives 1).
  const Case cases[] = {
      {59.5f, " FPS : 60"},  {60.5f, " FPS : 60"}, {61.5f, " FPS : 62"}, {60.49f, " FPS : 60"},
      {60.51f, " FPS : 61"}, {0.5f, " FPS : 0"},   {0.667f, " FPS : 1"}, {0, " FPS : 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FrameRateStatus(c.rate), c.text) << c.rate;
}

TEST(StatusText, HighQualityProgress) {
  std::vector<int> eight;
  for (int k = 1; k <= 8; ++k) eight.push_back(HighQualityPercent(k, 8));
  // The percentage is k * 100 / n rounded half to even: 1/8 is 12.5 and gives 12, 3/8 is 37.5 and
  // gives 38, and 5/8 is 62.5 and gives 62.
  EXPECT_EQ(eight, (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100}));

  struct Case {
    int k, n, percent;
  };
  // 3/16 is 18.75 and rounds to 19; 1/64 is 1.5625 and rounds to 2.
  const Case cases[] = {
      {1, 16, 6}, {3, 16, 19}, {16, 16, 100}, {1, 32, 3},
      {1, 64, 2}, {3, 64, 5},  {32, 64, 50},  {64, 64, 100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HighQualityPercent(c.k, c.n), c.percent) << c.k << "/" << c.n;
  EXPECT_EQ(HighQualityProgressStatus(38), "High Quality Rendering: 38 %");
}

// The elapsed time reads as the time locale writes a time of day: the C locale's, or another's.
TEST(StatusText, CompletedLineReadsAsTimeOfDayInTheTimeLocale) {
  struct Case {
    std::uint64_t ms;
    std::string c, other;
  };
  // 12999 ms reads as 12 seconds, so leftover milliseconds are dropped rather than rounded;
  // 3723000 ms is 1 h 2 min 3 s.
  const Case cases[] = {
      {0, "00:00:00", "00h00m00s"},
      {12000, "00:00:12", "00h00m12s"},
      {12999, "00:00:12", "00h00m12s"},
      {3723000, "01:02:03", "01h02m03s"},
  };
  const std::string prefix = "HQ Rendering completed in ";
  {
    test::ScopedTimeLocale c("C");
    for (const Case& k : cases) EXPECT_EQ(HighQualityCompletedLine(k.ms), prefix + k.c) << k.ms;
  }
  const test::MadeUpLocale& other = test::MadeUpTimeLocale();
  // The second locale is made at run time; without it only the C-locale half of the test has run.
  if (other.Name.empty()) GTEST_SKIP() << "localedef could not make a second time locale";
  test::ScopedTimeLocale locale(other.Name, other.Folder);
  ASSERT_TRUE(locale.Ok());
  for (const Case& k : cases) EXPECT_EQ(HighQualityCompletedLine(k.ms), prefix + k.other) << k.ms;
}

TEST(StatusText, RoundHalfEven) {
  struct Case {
    long double value;
    long long rounded;
  };
  // Away from halves the value goes to the nearest integer, as with -2.6 giving -3; exact halves
  // go to the even one in either sign.
  const Case cases[] = {{0.5L, 0},   {1.5L, 2},    {2.5L, 2},   {-0.5L, 0}, {-1.5L, -2},
                        {-2.5L, -2}, {2.4999L, 2}, {-2.6L, -3}, {7, 7}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << (double)c.value;
}

}  // namespace
}  // namespace qe
