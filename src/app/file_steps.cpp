/*
 * Routes the file-writing system calls through a FileSteps table reached by Files(). gCurrent
 * points at the system table unless a ScopedFileSteps has swapped in another for its lifetime.
 * WriteAll, CreateUniqueFile and SyncFolderOf call steps through Files(), so a replaced step
 * reaches them too.
 */
#include "app/file_steps.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace qe {

namespace {

FileSteps gSystem;
FileSteps* gCurrent = &gSystem;

}  // namespace

int FileSteps::Open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

ssize_t FileSteps::Write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int FileSteps::Fsync(int fd) {
  return ::fsync(fd);
}

int FileSteps::Close(int fd) {
  return ::close(fd);
}

int FileSteps::Rename(const char* from, const char* to) {
  return std::rename(from, to);
}

int FileSteps::RenameIfFree(const char* from, const char* to) {
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int FileSteps::Link(const char* from, const char* to) {
  return ::link(from, to);
}

FileSteps& Files() {
  return *gCurrent;
}

// Remembers the table in use, so nested scopes restore each other in reverse order.
ScopedFileSteps::ScopedFileSteps(FileSteps& steps) : previous_(gCurrent) {
  gCurrent = &steps;
}

ScopedFileSteps::~ScopedFileSteps() {
  gCurrent = previous_;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = Files().Write(fd, bytes + done, size - done);
    // An interrupted write wrote nothing and is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string RandomLetters(int count) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  // kLetters has 62 characters and a terminating null, so 0 ... sizeof - 2 = 61 picks only letters
  // and digits.
  std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
  std::string letters;
  for (int i = 0; i < count; ++i) letters += kLetters[pick(random)];
  return letters;
}

int ClaimUniqueName(const std::string& prefix, int letters,
                    const std::function<int(const std::string&)>& make, std::string& name) {
  // Another process taking a hundred random names in a row is no race but a broken folder.
  constexpr int kAttempts = 100;
  int result = -1;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    name = prefix + RandomLetters(letters);
    result = make(name);
    // Stops at success or at any error but EEXIST; after 100 taken names it returns -1 with errno
    // EEXIST from the last attempt.
    if (result >= 0 || errno != EEXIST) return result;
  }
  return result;
}

int CreateUniqueFile(const std::string& prefix, int letters, std::string& name) {
  // The kernel applies the umask: no process-wide state is touched.
  return ClaimUniqueName(
      prefix, letters,
      [](const std::string& n) {
        return Files().Open(n.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      },
      name);
}

void SyncFolderOf(const char* path) {
  const std::string file = path;
  const std::size_t slash = file.rfind('/');
  // "a/b/c" gives "a/b/"; a bare name gives the working folder ".".
  const std::string folder = slash == std::string::npos ? "." : file.substr(0, slash + 1);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failures to open or to sync the folder are not reported.
  if (fd < 0) return;
  Files().Fsync(fd);
  ::close(fd);
}

}  // namespace qe
