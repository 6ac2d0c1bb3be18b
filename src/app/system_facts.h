#pragma once
// The facts about the machine that the About window shows, and the strip of the progress
// splash: gathered here so they are the same with or without windows.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qe {

// Total physical memory in megabytes (bytes shifted right by 20); nothing when unknown.
std::optional<std::uint64_t> TotalMemoryMb();
// "RAM: " + megabytes + " Mb".
std::string MemoryLabel(std::uint64_t megabytes);

// The processor clock in MHz: the time-stamp counter read 10 ms after raising the priority
// (ignored when not allowed) and again 500 ms later; the low 32 bits of the difference divided
// by 500 000. 0 when there is no counter. The counter and the waiting can be replaced in tests.
using TickCounter = std::function<std::uint64_t()>;
using Wait = std::function<void(int ms)>;
double MeasureCpuMhz(const TickCounter& counter = {}, const Wait& wait = {});
// "CPU: " + the clock as "%f MHz".
std::string CpuLabel(double mhz);

// The progress splash's strip after position of max steps: position × 208 / max, rounded to the
// nearest integer (it may grow wider than its 151-pixel picture); 0 for a max of 0.
int SplashStripWidth(int position, int max);

}  // namespace qe
