#pragma once
// Writing a finished picture while the next one is drawn: encoding a large PNG takes about as
// long as drawing it, and the machine has cores to spare. One write at a time, in order.

#include <functional>
#include <future>

namespace qe {

class BackgroundWriter {
 public:
  BackgroundWriter() = default;
  // Waits for the write still running; its failure is dropped (call Wait to see it).
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Waits for the previous write and starts this one, then throws what the previous one threw.
  void Post(std::function<void()> write);
  // Waits for the write still running, throwing what it threw.
  void Wait();

 private:
  std::future<void> pending_;
};

}  // namespace qe
