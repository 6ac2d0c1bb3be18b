#pragma once
// A folder of this process's own to work in, removed on every way out: when the object goes,
// and when SIGINT or SIGTERM ends the process. Only one can be alive at a time.

#include <csignal>
#include <string>

namespace qe {

// Holds SIGINT and SIGTERM back while alive, so a step that must not be cut halfway (claiming
// a result, or putting files back) runs to its end; a signal that came meanwhile acts after.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  sigset_t old_;
};

class ScratchFolder {
 public:
  // Makes a new folder named prefix followed by six random characters inside parent (which
  // ends with '/'). Throws Error when it can't be made.
  ScratchFolder(const std::string& parent, const std::string& prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder, without a trailing '/'.
  const std::string& Path() const { return path_; }
  // Its name inside parent.
  std::string Name() const;

  // The folder was moved away and is a result now: it is no longer removed. Call it with
  // interrupts held, together with the move.
  void Kept();
  // Removes the folder now; false when something of it is left.
  bool Remove();

 private:
  std::string path_;
  bool owned_ = false;
};

}  // namespace qe
