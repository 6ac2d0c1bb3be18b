/*
 * Moves and writes files only where the target name is still free, never replacing one.
 * WriteFileIfFree writes the data to a temporary file beside the target and hands it to
 * MoveIfFree, which uses a no-replace rename or, where that is unsupported, claims the name with
 * an empty placeholder and renames over it. An occupied name gives false; other failures throw
 * Error with the system's message.
 */
#include "session/exclusive_place.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "app/error.h"

namespace qe {

namespace {

[[noreturn]] void Fail(int error) {
  throw Error(std::strerror(error));
}

// A file system that can't move without replacing: the name is claimed first with an empty
// file or folder of our own, which the move then replaces.
bool ClaimThenMove(const std::string& from, const std::string& to) {
  struct stat source {};
  if (lstat(from.c_str(), &source) != 0) Fail(errno);
  const bool folder = S_ISDIR(source.st_mode);
  if (folder ? mkdir(to.c_str(), 0700) != 0
             : close(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)) != 0) {
    // The name is already taken: reported as not free rather than as an error.
    if (errno == EEXIST) return false;
    Fail(errno);
  }
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    const int error = errno;
    // The placeholder is removed so a failed move leaves the name free again.
    folder ? rmdir(to.c_str()) : unlink(to.c_str());
    Fail(error);
  }
  return true;
}

}  // namespace

bool MoveIfFree(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  // These errors mean the no-replace flag is not supported here.
  if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) return ClaimThenMove(from, to);
  Fail(errno);
}

bool WriteFileIfFree(const std::string& path, const void* data, std::size_t size) {
  const std::size_t slash = path.rfind('/');
  std::string temp =
      (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".quirelle-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) Fail(errno);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::size_t done = 0;
  int error = 0;
  while (done < size && error == 0) {
    const ssize_t n = write(fd, bytes + done, size - done);
    if (n >= 0)
      done += static_cast<std::size_t>(n);
    else if (errno != EINTR)
      error = errno;
  }
  // mkstemp makes the file private; a cover is an ordinary user file.
  const mode_t mask = umask(0);
  // umask can only be read by setting it, so the old mask is put straight back.
  umask(mask);
  if (error == 0 && fchmod(fd, 0666 & ~mask) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    unlink(temp.c_str());
    Fail(error);
  }
  try {
    if (MoveIfFree(temp, path)) return true;
  } catch (const Error&) {
    unlink(temp.c_str());
    throw;
  }
  // The name was taken: the temporary file is removed and false returned.
  unlink(temp.c_str());
  return false;
}

}  // namespace qe
