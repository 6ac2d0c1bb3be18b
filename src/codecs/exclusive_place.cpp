#include "codecs/exclusive_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/error.h"
#include "app/file_steps.h"
#include "codecs/file_io.h"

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
    if (errno == EEXIST) return false;
    Fail(errno);
  }
  if (Files().Rename(from.c_str(), to.c_str()) != 0) {
    const int error = errno;
    folder ? rmdir(to.c_str()) : unlink(to.c_str());
    Fail(error);
  }
  return true;
}

}  // namespace

bool MoveIfFree(const std::string& from, const std::string& to) {
  bool moved;
  if (Files().RenameIfFree(from.c_str(), to.c_str()) == 0)
    moved = true;
  else if (errno == EEXIST)
    return false;
  else if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
    moved = ClaimThenMove(from, to);
  else
    Fail(errno);
  // The new name on disk too, before anyone is told it is there.
  if (moved) SyncFolderOf(to.c_str());
  return moved;
}

bool WriteFileIfFree(const std::string& path, const void* data, std::size_t size) {
  std::string temp;
  if (const std::string error = WriteTemporaryBeside(path, data, size, std::nullopt, temp);
      !error.empty())
    throw Error(error);
  try {
    if (MoveIfFree(temp, path)) return true;
  } catch (const Error&) {
    unlink(temp.c_str());
    throw;
  }
  unlink(temp.c_str());
  return false;
}

}  // namespace qe
