#pragma once
// The loading progress display as the engine drives it: shown around a batch of loads, stepped by
// each model or picture that ends, silent when nothing is showing.

#include <string>

namespace qe {

class Host;

class LoadingProgress {
 public:
  explicit LoadingProgress(Host& host) : host_(host) {}

  void Show(int max, const std::string& pictureFile);
  void Step(int n);
  void Hide();
  bool Active() const { return active_; }

 private:
  Host& host_;
  bool active_ = false;
};

}  // namespace qe
