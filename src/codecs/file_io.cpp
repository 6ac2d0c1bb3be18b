#include "codecs/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "app/file_steps.h"
#include "app/regular_file.h"

namespace qe {

namespace {

// The system's reason for the last failure, kept safe from the clean-up after it.
std::string Reason(int error) {
  return std::strerror(error);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data) {
  data.clear();
  int error;
  {
    RegularFileReader file(path);
    file.Append(std::numeric_limits<std::size_t>::max(), data);
    error = file.Error();
  }
  // The caller reports why the read failed; closing must not change the reason.
  errno = error;
  return error == 0;
}

std::string WriteTemporaryBeside(const std::string& path, const void* data, std::size_t size,
                                 std::optional<mode_t> mode, std::string& temp) {
  // A short name of its own, so a target whose name is near the length limit still fits.
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string name;
  const int fd = CreateUniqueFile(folder + ".quirelle-", 8, name);
  if (fd < 0) return Reason(errno);

  int error = 0;
  if (!WriteAll(fd, data, size)) error = errno;
  if (error == 0 && mode && fchmod(fd, *mode) != 0) error = errno;
  // On disk before the rename makes it the file: a crash then leaves the old file or the new.
  if (error == 0 && Files().Fsync(fd) != 0) error = errno;
  if (Files().Close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    unlink(name.c_str());
    return Reason(error);
  }
  temp = name;
  return {};
}

PendingFile::~PendingFile() {
  if (!temp_.empty()) unlink(temp_.c_str());
}

std::string PendingFile::Write(const std::string& path, const void* data, std::size_t size) {
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
  path_ = path;
  std::optional<mode_t> mode;
  struct stat old {};
  if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    // The mode bits, not access() alone: the superuser passes every access check.
    if ((old.st_mode & 0222) == 0 || (access(path.c_str(), W_OK) != 0 && errno == EACCES))
      return kWriteProtected;
    mode = old.st_mode & 07777;
  }
  return WriteTemporaryBeside(path, data, size, mode, temp_);
}

std::string PendingFile::Commit() {
  if (temp_.empty()) return Reason(EINVAL);
  if (Files().Rename(temp_.c_str(), path_.c_str()) != 0) return Reason(errno);
  temp_.clear();
  SyncFolderOf(path_.c_str());
  return {};
}

std::string WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
  PendingFile file;
  if (std::string error = file.Write(path, data, size); !error.empty()) return error;
  return file.Commit();
}

}  // namespace qe
