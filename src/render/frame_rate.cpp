/*
 * Counts frames into periods of just over a second and turns each finished period into a rate and
 * a decision about the low-rate warning.
 */
#include "render/frame_rate.h"

#include "app/event_log.h"

namespace qe {

FrameRateMeter::Outcome FrameRateMeter::CountFrame(std::uint32_t now, bool highQuality,
                                                   bool lowFpsWarned) {
  Outcome outcome;
  FrameTick = now;
  ++FrameCount;
  // Unsigned subtraction keeps the difference right across a tick wrap.
  const std::uint32_t elapsed = FrameTick - PeriodStart;
  if (elapsed <= 1000) return outcome;
  PreviousFrameRate = FrameRate;
  // For example, 30 frames in 1200 ms give 25 frames per second.
  FrameRate = static_cast<float>(static_cast<long double>(FrameCount) * 1000 / elapsed);
  PeriodStart = FrameTick;
  FrameCount = 0;
  outcome.PeriodEnded = true;
  outcome.ShowRate = !highQuality;
  // The warning needs two low periods in a row, so a single slow frame never raises it.
  outcome.WarnLowRate = !highQuality && FrameRate < kLowFrameRate &&
                        PreviousFrameRate < kLowFrameRate && !lowFpsWarned;
  return outcome;
}

void LogLowFrameRateWarning(EventLog& log) {
  log.LogEvent("");
  log.LogEvent(" LOW FPS WARNING! Install latest drivers !!!");
  log.LogEvent("");
}

}  // namespace qe
