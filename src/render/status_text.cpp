/*
 * Formats the frame's status and log texts: a rounding that sends halves to the even neighbour,
 * the frame rate line, high-quality progress in whole percent, and an elapsed time written through
 * strftime as a clock reading.
 */
#include "render/status_text.h"

#include <cmath>
#include <ctime>

namespace qe {

long long RoundHalfEven(long double value) {
  const long double floor = std::floor(value);
  const long double fraction = value - floor;
  long long result = static_cast<long long>(floor);
  // Rounds up past the half, and at exactly half only from an odd floor: 2.5 gives 2, 3.5 gives 4,
  // and -0.5 floors to -1 and then rounds up to 0.
  if (fraction > 0.5L || (fraction == 0.5L && result % 2 != 0)) ++result;
  return result;
}

std::string FrameRateStatus(float frameRate) {
  return " FPS : " + std::to_string(RoundHalfEven(frameRate));
}

int HighQualityPercent(int k, int n) {
  return static_cast<int>(RoundHalfEven(static_cast<long double>(k) * 100 / n));
}

std::string HighQualityProgressStatus(int percent) {
  return "High Quality Rendering: " + std::to_string(percent) + " %";
}

std::string HighQualityCompletedLine(std::uint64_t elapsedMs) {
  // The elapsed time is shown like a clock reading, so it wraps after a day as a clock does.
  const std::uint64_t seconds = elapsedMs / 1000 % 86400;
  std::tm time{};
  time.tm_hour = static_cast<int>(seconds / 3600);
  time.tm_min = static_cast<int>(seconds / 60 % 60);
  time.tm_sec = static_cast<int>(seconds % 60);
  char buffer[64];
  const std::size_t n = std::strftime(buffer, sizeof buffer, "%X", &time);
  return "HQ Rendering completed in " + std::string(buffer, n);
}

}  // namespace qe
