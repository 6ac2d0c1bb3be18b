/*
 * Records files before a command writes them and undoes them on Restore, newest record first. Kept
 * files get their old bytes back and made paths are removed, and the list is emptied after each
 * Restore.
 */
#include "session/file_rollback.h"

#include <filesystem>

#include "codecs/file_io.h"

namespace qe {

namespace fs = std::filesystem;

void FileRollback::KeepFile(const std::string& path) {
  Entry entry{path, false, {}};
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || !ReadWholeFile(path, entry.Content)) return;
  entries_.push_back(std::move(entry));
}

void FileRollback::Made(const std::string& path) {
  entries_.push_back({path, true, {}});
}

std::vector<std::string> FileRollback::Restore() {
  std::vector<std::string> failed;
  // Newest first, so when a path was kept twice its earliest content is the one written last.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->Made) {
      std::error_code ec;
      fs::remove_all(entry->Path, ec);
      if (ec) failed.push_back(entry->Path);
      continue;
    }
    std::vector<std::uint8_t> now;
    // A file that already holds the kept bytes is not rewritten.
    if (ReadWholeFile(entry->Path, now) && now == entry->Content) continue;
    if (!WriteFileAtomically(entry->Path, entry->Content.data(), entry->Content.size()).empty())
      failed.push_back(entry->Path);
  }
  entries_.clear();
  return failed;
}

}  // namespace qe
