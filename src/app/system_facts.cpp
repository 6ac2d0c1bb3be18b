/*
 * Gathers machine facts for display: total memory from sysinfo, a processor clock timed against
 * the time-stamp counter under a briefly raised priority, and the width of the splash strip. Empty
 * counter or wait functions fall back to the real counter and a sleeping thread.
 */
#include "app/system_facts.h"

#include <sys/resource.h>
#include <sys/sysinfo.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace qe {

namespace {

std::uint64_t ReadTimeStampCounter() {
#if defined(__x86_64__) || defined(__i386__)
  return __rdtsc();
#else
  return 0;
#endif
}

void Sleep(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The highest priority this process may take, given back when it ends.
class RaisedPriority {
 public:
  // The result of setpriority is not checked, so a process that may not raise its priority
  // measures at its current one. The destructor puts the saved value back.
  RaisedPriority() : saved_(getpriority(PRIO_PROCESS, 0)) { setpriority(PRIO_PROCESS, 0, -20); }
  ~RaisedPriority() { setpriority(PRIO_PROCESS, 0, saved_); }
  RaisedPriority(const RaisedPriority&) = delete;
  RaisedPriority& operator=(const RaisedPriority&) = delete;

 private:
  int saved_;
};

}  // namespace

std::optional<std::uint64_t> TotalMemoryMb() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return std::nullopt;
  return (static_cast<std::uint64_t>(info.totalram) * info.mem_unit) >> 20;
}

std::string MemoryLabel(std::uint64_t megabytes) {
  return "RAM: " + std::to_string(megabytes) + " Mb";
}

double MeasureCpuMhz(const TickCounter& counter, const Wait& wait) {
  const TickCounter read = counter ? counter : ReadTimeStampCounter;
  const Wait pause = wait ? wait : Sleep;
  std::uint64_t first = 0;
  std::uint64_t second = 0;
  {
    RaisedPriority priority;
    pause(10);
    first = read();
    pause(500);
    second = read();
  }
  const std::uint32_t ticks = static_cast<std::uint32_t>(second - first);
  // The ticks counted over 500 ms, divided by 500 000, give ticks per microsecond, that is MHz: 1
  // 500 000 000 ticks give 3000.
  return ticks / 500000.0;
}

std::string CpuLabel(double mhz) {
  char text[64];
  std::snprintf(text, sizeof text, "CPU: %f MHz", mhz);
  return text;
}

int SplashStripWidth(int position, int max) {
  if (max <= 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(position) * 208 / max));
}

}  // namespace qe
