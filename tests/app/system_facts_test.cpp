/*
 * Checks the machine facts: total memory taken from MemTotal in /proc/meminfo and shifted down to
 * megabytes, a CPU clock worked out from two counter readings half a second apart, and the width
 * of the splash strip for a step count.
 */
#include "app/system_facts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace qe {
namespace {

TEST(SystemFacts, MemoryIsTheMachinesTotalInMegabytes) {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::uint64_t kilobytes = 0;
  meminfo >> key >> kilobytes;
  ASSERT_EQ(key, "MemTotal:");
  const std::optional<std::uint64_t> megabytes = TotalMemoryMb();
  ASSERT_TRUE(megabytes);
  // The shift by 10 divides by 1024 and drops the rest: 24587264 kB gives 24011 Mb.
  EXPECT_EQ(*megabytes, kilobytes >> 10);
  EXPECT_EQ(MemoryLabel(24011), "RAM: 24011 Mb");
}

TEST(SystemFacts, ClockIsTheCounterDifferenceOverHalfASecond) {
  std::vector<int> waits;
  // The readings differ by 1.2e9 counts over the 500 ms wait: 2.4e9 per second, so 2400 MHz.
  std::vector<std::uint64_t> readings = {1000, 1000 + 1'200'000'000};
  std::size_t next = 0;
  const double mhz =
      MeasureCpuMhz([&] { return readings[next++]; }, [&](int ms) { waits.push_back(ms); });
  EXPECT_EQ(waits, (std::vector<int>{10, 500}));
  EXPECT_DOUBLE_EQ(mhz, 2400);
  EXPECT_EQ(CpuLabel(mhz), "CPU: 2400.000000 MHz");

  // Only the low 32 bits of the difference count, as on the machines it was made for.
  readings = {0, (std::uint64_t{1} << 32) + 500'000'000};
  next = 0;
  // The difference is 2^32 + 5e8, and its low 32 bits are 5e8; over half a second that is 1e9 per
  // second, 1000 MHz.
  EXPECT_DOUBLE_EQ(MeasureCpuMhz([&] { return readings[next++]; }, [](int) {}), 1000);
}

TEST(SystemFacts, SplashStripGrowsWithTheSteps) {
  struct Case {
    int position, max, width;
  };
  // The widths are position / max of 208, rounded to nearest: 3/7 of 208 is 89.1, so 89. A
  // position past max is not held back (12/10 gives 250), and max 0 gives 0.
  const Case cases[] = {{0, 10, 0}, {1, 10, 21},   {5, 10, 104}, {10, 10, 208},
                        {3, 7, 89}, {12, 10, 250}, {4, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(SplashStripWidth(c.position, c.max), c.width) << c.position << "/" << c.max;
}

}  // namespace
}  // namespace qe
