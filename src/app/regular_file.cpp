#include "app/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qe {

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes,
                            std::vector<std::uint8_t>& data) {
  data.clear();
  // Without O_NONBLOCK, opening a pipe waits for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string("can't be read: ") + std::strerror(errno);
  struct stat info {};
  std::string why;
  if (::fstat(fd, &info) != 0) {
    why = std::string("can't be read: ") + std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    why = "is a folder";
  } else if (!S_ISREG(info.st_mode)) {
    why = "is not a regular file";
  } else {
    const std::size_t wanted = maxBytes + 1;
    data.resize(std::min<std::size_t>(wanted, static_cast<std::size_t>(info.st_size) + 1));
    std::size_t have = 0;
    while (have < wanted) {
      if (have == data.size()) data.resize(std::min(wanted, data.size() * 2 + 4096));
      const ssize_t n = ::read(fd, data.data() + have, data.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = std::string("can't be read: ") + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      have += static_cast<std::size_t>(n);
    }
    data.resize(why.empty() ? have : 0);
  }
  ::close(fd);
  return why;
}

}  // namespace qe
