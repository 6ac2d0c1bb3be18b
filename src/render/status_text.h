#pragma once
// The texts the frame puts in the main window's title line and in the event log.

#include <cstdint>
#include <string>

namespace qe {

// The nearest integer, halves to the even neighbour.
long long RoundHalfEven(long double value);

// The status text of a measured frame rate.
std::string FrameRateStatus(float frameRate);

// Progress of a high-quality picture after pass k of n, in whole percent.
int HighQualityPercent(int k, int n);

// The status text for that progress.
std::string HighQualityProgressStatus(int percent);

// The log line that ends a high-quality picture; the elapsed time reads as a time of day in the
// process's time locale (12 seconds as 00:00:12 in the C locale), whole seconds.
std::string HighQualityCompletedLine(std::uint64_t elapsedMs);

}  // namespace qe
