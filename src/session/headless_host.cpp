#include "session/headless_host.h"

#include "session/command_message.h"

namespace qe {

void HeadlessHost::MessageBox(const std::string& text) {
  PrintMessage(command_, text);
}

void HeadlessHost::LoadFailed(const LoadFailure& failure) {
  if (quietLoadFailures_ || !reportedFiles_.insert(failure.File).second) return;
  PrintMessage(command_, failure.Report);
}

}  // namespace qe
