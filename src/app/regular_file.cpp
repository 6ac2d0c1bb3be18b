/*
 * Opens a file without blocking, sorts it once into readable regular file, folder, other kind or
 * system failure, and then reads it in bounded steps. The constructor records that problem and its
 * errno. Reason, Why and Error turn the one record into a message or an errno value. Append reads
 * only while no problem is recorded, and records a failed read the same way. ReadRegularFile
 * chains these into a whole-file read with a byte ceiling.
 */
#include "app/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qe {

RegularFileReader::RegularFileReader(const std::string& path) {
  // Without O_NONBLOCK, opening a pipe waits for a writer.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info {};
  // A failed open leaves fd_ negative, so fstat is skipped and errno still holds the reason open
  // failed.
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
    problem_ = Problem::System;
    systemError_ = errno;
  } else if (S_ISDIR(info.st_mode)) {
    problem_ = Problem::Folder;
  } else if (!S_ISREG(info.st_mode)) {
    problem_ = Problem::NotRegular;
  } else {
    sizeHint_ = static_cast<std::uint64_t>(info.st_size);
  }
}

RegularFileReader::~RegularFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

std::string RegularFileReader::Reason() const {
  switch (problem_) {
    case Problem::None:
      return {};
    case Problem::System:
      return std::strerror(systemError_);
    case Problem::Folder:
      return "is a folder";
    case Problem::NotRegular:
      return "is not a regular file";
  }
  return {};
}

std::string RegularFileReader::Why() const {
  return problem_ == Problem::System ? "can't be read: " + Reason() : Reason();
}

int RegularFileReader::Error() const {
  switch (problem_) {
    case Problem::None:
      return 0;
    case Problem::System:
      return systemError_;
    case Problem::Folder:
      return EISDIR;
    case Problem::NotRegular:
      return EINVAL;
  }
  return 0;
}

bool RegularFileReader::Append(std::size_t n, std::vector<std::uint8_t>& data) {
  if (!Ok()) return false;
  const std::size_t start = data.size();
  // The file may have grown since it was opened, so the size only guides the first allocation.
  const std::uint64_t expected = sizeHint_ > read_ ? sizeHint_ - read_ : 0;
  // First allocation for a 10 000-byte file, nothing read yet and n of 1 000 001: the buffer grows
  // by 10 001 bytes. The spare byte takes the zero-length read at end of file without another
  // resize.
  data.resize(start + static_cast<std::size_t>(std::min<std::uint64_t>(n, expected + 1)));
  std::size_t have = 0;
  while (have < n) {
    // Once the buffer is full it grows to about twice what is held plus 4096 bytes, but never past
    // n, so a file larger than its size hint is still read.
    if (start + have == data.size()) data.resize(start + std::min(n, 2 * have + 4096));
    const ssize_t got = ::read(fd_, data.data() + start + have, data.size() - start - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      problem_ = Problem::System;
      systemError_ = errno;
      data.resize(start);
      return false;
    }
    // End of file before n bytes is still a success; the shortfall shows only in data's size.
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  data.resize(start + have);
  read_ += have;
  return true;
}

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes,
                            std::vector<std::uint8_t>& data) {
  data.clear();
  RegularFileReader file(path);
  // Asking for one byte past the ceiling makes an oversize file show as data.size() > maxBytes.
  file.Append(maxBytes + 1, data);
  return file.Why();
}

}  // namespace qe
