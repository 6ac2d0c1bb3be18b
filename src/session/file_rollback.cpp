#include "session/file_rollback.h"

#include <filesystem>

#include "codecs/file_io.h"

namespace qe {

namespace fs = std::filesystem;

void FileRollback::KeepFile(const std::string& path) {
  Entry entry{path, false, false, {}};
  std::error_code ec;
  entry.Existed = fs::exists(fs::symlink_status(path, ec));
  if (entry.Existed && !ReadWholeFile(path, entry.Content)) {
    // What can't be read can't be put back; leave it alone rather than remove it.
    return;
  }
  entries_.push_back(std::move(entry));
}

void FileRollback::KeepFolder(const std::string& path) {
  std::error_code ec;
  entries_.push_back({path, true, fs::exists(fs::symlink_status(path, ec)), {}});
}

std::vector<std::string> FileRollback::Restore() {
  std::vector<std::string> failed;
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    std::error_code ec;
    if (!entry->Existed) {
      if (entry->Folder)
        fs::remove_all(entry->Path, ec);
      else
        fs::remove(entry->Path, ec);
    } else if (!entry->Folder) {
      std::vector<std::uint8_t> now;
      if (!ReadWholeFile(entry->Path, now) || now != entry->Content) {
        if (!WriteFileAtomically(entry->Path, entry->Content.data(), entry->Content.size()).empty())
          failed.push_back(entry->Path);
      }
    }
    if (ec) failed.push_back(entry->Path);
  }
  entries_.clear();
  return failed;
}

}  // namespace qe
