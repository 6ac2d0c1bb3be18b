#pragma once
// The frame-rate measurement of the main window, with the one-time warning for a machine that
// draws too slowly.

#include <cstdint>

namespace qe {

class EventLog;

struct FrameRateMeter {
  std::int32_t FrameCount = 0;    // frames drawn in the current period
  std::uint32_t PeriodStart = 0;  // tick at the period's start
  std::uint32_t FrameTick = 0;    // tick after the last frame
  float FrameRate = 0;            // frames per second of the last finished period
  float PreviousFrameRate = 0;    // the rate of the period before

  explicit FrameRateMeter(std::uint32_t startTick = 0) : PeriodStart(startTick) {}

  struct Outcome {
    bool PeriodEnded = false;  // FrameRate holds a new value
    bool ShowRate = false;     // put the rate in the title line
    bool WarnLowRate = false;  // log the warning, show the warning window, remember it was shown
  };

  // Counts the frame that ended at tick now. A period ends at the first frame more than one
  // second after its start, so a single slow frame is a period of its own. While a high-quality
  // picture is made, the title keeps its progress text and no warning is raised.
  Outcome CountFrame(std::uint32_t now, bool highQuality, bool lowFpsWarned);
};

// Below this many frames per second in two periods in a row, the driver is probably missing.
inline constexpr float kLowFrameRate = 5;

// The three log lines of the warning: an empty line, the warning, an empty line.
void LogLowFrameRateWarning(EventLog& log);

}  // namespace qe
