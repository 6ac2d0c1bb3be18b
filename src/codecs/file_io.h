#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qe {

// Reads a whole regular file; false if it cannot be opened or read, with errno saying why: a
// folder gives EISDIR, a device or pipe EINVAL (refused without waiting on it).
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data);

// Writes data whole to a new file in the folder of path under a temporary name of its own
// (".quirelle-" and random characters, unique among processes), flushed to disk and closed. The
// file gets mode, or 0666 less the umask when none is given. Returns an error text, empty on
// success with the name in temp; after a failure nothing is left.
std::string WriteTemporaryBeside(const std::string& path, const void* data, std::size_t size,
                                 std::optional<mode_t> mode, std::string& temp);

// A file written whole beside its place first and put in place later, so that other files can be
// made ready in between and the file appears only once they are. Dropped without Commit, the
// temporary file goes.
class PendingFile {
 public:
  PendingFile() = default;
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Writes data to a temporary file beside path, on disk, with the permission bits of the file
  // at path if there is one; a write-protected file there is refused. Returns an error text,
  // empty on success.
  std::string Write(const std::string& path, const void* data, std::size_t size);
  // Renames the written file over path. Returns an error text, empty on success.
  std::string Commit();

 private:
  std::string path_;
  std::string temp_;
};

// Writes data to a temporary file beside path, then renames it over path. An existing file is
// never left half-written, keeps its permission bits, and is refused when it is write-protected
// (no write permission in its mode, or none for this user). Returns an error text, empty on
// success.
std::string WriteFileAtomically(const std::string& path, const void* data, std::size_t size);

// The reason a write-protected file is not replaced.
inline constexpr const char* kWriteProtected = "the file is write-protected";

}  // namespace qe
