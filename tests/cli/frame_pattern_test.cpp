// Numbered file names of a turntable's frames.

#include "cli/frame_pattern.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

// Each accepted pattern has exactly one integer field. A width pads but never truncates: 1234
// through %03d stays four digits, %4d pads 5 with three spaces, and %% gives a literal percent
// sign. The refused patterns have no field, two fields, a string field, a width of 10, a
// left-justify flag, or a lone trailing percent sign.
TEST(FramePatternTest, OneIntegerFieldNumbersTheFrames) {
  struct Case {
    const char* pattern;
    int number;
    const char* name;  // nullptr: refused
  };
  const Case cases[] = {
      {"turn%03d.png", 7, "turn007.png"},
      {"turn%03d.png", 1234, "turn1234.png"},
      {"%d.png", 12, "12.png"},
      {"a%4d.bmp", 5, "a   5.bmp"},
      {"100%%/f%02d.jpg", 3, "100%/f03.jpg"},
      {"dir%d/f.png", 2, "dir2/f.png"},
      {"f.png", 0, nullptr},
      {"f%d%d.png", 0, nullptr},
      {"f%s.png", 0, nullptr},
      {"f%10d.png", 0, nullptr},
      {"f%-3d.png", 0, nullptr},
      {"f%", 0, nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<FramePattern> pattern = ParseFramePattern(c.pattern);
    // A refused pattern comes back as an empty optional and is never formatted.
    if (c.name == nullptr) {
      EXPECT_FALSE(pattern) << c.pattern;
      continue;
    }
    ASSERT_TRUE(pattern) << c.pattern;
    EXPECT_EQ(FrameName(*pattern, c.number), c.name) << c.pattern;
  }
}

}  // namespace
}  // namespace qe
