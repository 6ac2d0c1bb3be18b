#pragma once
// Runs fn(part, worker) for part = 0 .. parts - 1 on up to `threads` threads, the caller's
// included; worker (0 .. threads - 1) names the thread, so each can keep its own scratch space.
// The first exception thrown by any part is rethrown to the caller once all threads are done.

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace qe {

inline int ResampleThreads(int requested) {
  if (requested > 0) return requested;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

template <typename Fn>
void ParallelParts(int parts, int threads, Fn fn) {
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&](int worker) {
    try {
      for (int part = next++; part < parts; part = next++) fn(part, worker);
    } catch (...) {
      next = parts;
      const std::lock_guard lock(failureLock);
      if (!failure) failure = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> helpers;
    const int extra = std::min(threads, parts) - 1;
    for (int t = 1; t <= extra; ++t) helpers.emplace_back(work, t);
    work(0);
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace qe
