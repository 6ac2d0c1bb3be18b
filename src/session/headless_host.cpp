#include "session/headless_host.h"

#include "app/event_log.h"
#include "session/command_message.h"

namespace qe {

void HeadlessHost::MessageBox(const std::string& text) {
  // Every line of a run would fail alike: once says it.
  if (text == kNoLogAccess && !shownTexts_.insert(text).second) return;
  PrintMessage(command_, text);
}

void HeadlessHost::LoadFailed(const LoadFailure& failure) {
  if (quietLoadFailures_ || !reportedFiles_.insert(failure.File).second) return;
  PrintMessage(command_, failure.Report);
}

}  // namespace qe
