#pragma once
// What the core needs of a window system. The desktop front end implements it with windows;
// the headless front end writes messages to stderr; tests record every call.

#include <cstdint>
#include <string>

namespace qe {

struct ScreenSize {
  int Width = 0;
  int Height = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // A message box the user must acknowledge.
  virtual void MessageBox(const std::string& text) = 0;
  // Ends the message loop after the current event; code after the request still runs.
  virtual void RequestQuit() = 0;
  // The main window's title line.
  virtual void SetTitle(const std::string& text) = 0;
  // Milliseconds from an arbitrary start, wrapping like a 32-bit tick counter.
  virtual std::uint32_t Ticks() = 0;
  virtual ScreenSize Screen() = 0;

  // The loading progress display.
  virtual void ShowProgress(int max, const std::string& pictureFile) = 0;
  virtual void StepProgress(int n) = 0;
  virtual void HideProgress() = 0;
};

}  // namespace qe
