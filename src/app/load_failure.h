#pragma once
// A picture or model that a loader could not read.

#include <string>

namespace qe {

struct LoadFailure {
  std::string File;
  // The message box of the windows: the loader's fixed prefix and the file.
  std::string Message;
  // One sentence naming the file and saying why, for a front end that lists the failures
  // itself: "Can't read <file>: No such file or directory".
  std::string Report;
};

}  // namespace qe
