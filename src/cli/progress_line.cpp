/*
 * Keeps one stderr line rewritten in place. Show formats the count with Text, pads it and writes
 * it after a carriage return. Finish ends the line with a line break, and the destructor calls
 * Finish too.
 */
#include "cli/progress_line.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

namespace qe {

ProgressLine::ProgressLine(std::string command, std::string what, int total)
    : command_(std::move(command)),
      what_(std::move(what)),
      total_(std::max(total, 1)),
      terminal_(isatty(STDERR_FILENO) != 0) {}

ProgressLine::~ProgressLine() {
  Finish();
}

std::string ProgressLine::Text(const std::string& command, const std::string& what, int done,
                               int total, int part) {
  // part adds a fraction of one step: 3 of 20 done with part 50 gives (300 + 50) / 20 = 17%.
  const long long percent = (done * 100LL + std::clamp(part, 0, 100)) / std::max(total, 1);
  std::string text = "quirelle " + command + ": ";
  text.append(std::to_string(done)).append("/").append(std::to_string(total));
  text.append(" ").append(what).append(", ").append(std::to_string(percent)).append("%");
  return text;
}

void ProgressLine::Show(int done, int part) {
  if (!terminal_) return;
  // Padded so a shorter line covers a longer one before it.
  std::string text = Text(command_, what_, done, total_, part);
  text.resize(std::max<std::size_t>(text.size(), 40), ' ');
  if (shown_ && text == last_) return;
  last_ = text;
  std::cerr << '\r' << text << std::flush;
  shown_ = true;
}

void ProgressLine::Finish() {
  if (!shown_) return;
  std::cerr << '\n' << std::flush;
  shown_ = false;
}

}  // namespace qe
