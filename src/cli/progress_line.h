#pragma once
// The progress of long work on stderr, one line rewritten in place, and only on a terminal:
// redirected output gets nothing extra.

#include <string>

namespace qe {

class ProgressLine {
 public:
  // What is counted ("frames", "covers"), out of total.
  ProgressLine(std::string command, std::string what, int total);
  // Ends the line when it was shown.
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // done of total finished; part (0 ... 100) of the next one, for work within one step.
  void Show(int done, int part = 0);
  // Ends the line, so a message that follows starts on a line of its own.
  void Finish();

  // "quirelle render: 3/20 frames, 15%"
  static std::string Text(const std::string& command, const std::string& what, int done, int total,
                          int part);

 private:
  std::string command_;
  std::string what_;
  int total_;
  bool terminal_;
  bool shown_ = false;
  std::string last_;
};

}  // namespace qe
