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
  if (fd_ < 0) {
    why_ = std::string("can't be read: ") + std::strerror(errno);
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0)
    why_ = std::string("can't be read: ") + std::strerror(errno);
  else if (S_ISDIR(info.st_mode))
    why_ = "is a folder";
  else if (!S_ISREG(info.st_mode))
    why_ = "is not a regular file";
  else
    sizeHint_ = static_cast<std::uint64_t>(info.st_size);
}

std::string RegularFileReader::Reason() const {
  static const std::string kPrefix = "can't be read: ";
  return why_.rfind(kPrefix, 0) == 0 ? why_.substr(kPrefix.size()) : why_;
}

RegularFileReader::~RegularFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool RegularFileReader::Append(std::size_t n, std::vector<std::uint8_t>& data) {
  if (!Ok()) return false;
  const std::size_t start = data.size();
  // The file may have grown since it was opened, so the size only guides the first allocation.
  const std::uint64_t expected = sizeHint_ > read_ ? sizeHint_ - read_ : 0;
  data.resize(start + static_cast<std::size_t>(std::min<std::uint64_t>(n, expected + 1)));
  std::size_t have = 0;
  while (have < n) {
    if (start + have == data.size()) data.resize(start + std::min(n, 2 * have + 4096));
    const ssize_t got = ::read(fd_, data.data() + start + have, data.size() - start - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      why_ = std::string("can't be read: ") + std::strerror(errno);
      data.resize(start);
      return false;
    }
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
  file.Append(maxBytes + 1, data);
  return file.Why();
}

}  // namespace qe
