#pragma once
// Puts files back as they were before a command wrote to them, and removes what the command
// made, so a command that fails halfway leaves nothing behind and loses nothing. Only what this
// process made is removed: a file or folder that someone else made meanwhile stays.

#include <cstdint>
#include <string>
#include <vector>

namespace qe {

class FileRollback {
 public:
  // Remembers the content of the file at path, to put back. A file that is not there, or can't
  // be read, is not remembered: what can't be read can't be put back, so it is left alone.
  void KeepFile(const std::string& path);
  // A file or folder this process has just made where nothing was: Restore removes it, a folder
  // with everything in it.
  void Made(const std::string& path);

  // Puts every remembered path back, the last remembered first: kept files get their content
  // back, made files and folders are removed. Returns the paths that could not be put back.
  std::vector<std::string> Restore();

 private:
  struct Entry {
    std::string Path;
    bool Made = false;
    std::vector<std::uint8_t> Content;
  };
  std::vector<Entry> entries_;
};

}  // namespace qe
