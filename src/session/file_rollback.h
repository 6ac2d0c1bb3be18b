#pragma once
// Puts files and folders back as they were before a command wrote to them, so a command that
// fails halfway (or works in a scratch place) leaves nothing behind and loses nothing.

#include <cstdint>
#include <string>
#include <vector>

namespace qe {

class FileRollback {
 public:
  // Remembers the file at path as it is now: its content, or that there is none.
  void KeepFile(const std::string& path);
  // Remembers whether the folder exists now; one that doesn't is removed, with everything
  // in it, by Restore.
  void KeepFolder(const std::string& path);

  // Puts every remembered path back, the last remembered first: files that existed get their
  // content back, files and folders that did not are removed. Returns the paths that could not
  // be put back.
  std::vector<std::string> Restore();

 private:
  struct Entry {
    std::string Path;
    bool Folder = false;
    bool Existed = false;
    std::vector<std::uint8_t> Content;
  };
  std::vector<Entry> entries_;
};

}  // namespace qe
