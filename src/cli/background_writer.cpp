#include "cli/background_writer.h"

#include <exception>

namespace qe {

BackgroundWriter::~BackgroundWriter() {
  try {
    Wait();
  } catch (...) {
  }
}

void BackgroundWriter::Post(std::function<void()> write) {
  // This picture is written even when the one before failed.
  std::exception_ptr failure;
  try {
    Wait();
  } catch (...) {
    failure = std::current_exception();
  }
  pending_ = std::async(std::launch::async, std::move(write));
  if (failure) std::rethrow_exception(failure);
}

void BackgroundWriter::Wait() {
  if (!pending_.valid()) return;
  // get() leaves the future empty, so a failure is thrown once.
  pending_.get();
}

}  // namespace qe
