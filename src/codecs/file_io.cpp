#include "codecs/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qe {

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  data.clear();
  std::uint8_t buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    data.insert(data.end(), buffer, buffer + n);
  const bool ok = std::ferror(file) == 0;
  // The caller reports why the read failed; closing must not change the reason.
  const int error = errno;
  std::fclose(file);
  errno = error;
  return ok;
}

std::string WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
  // A short name of its own, so a target whose name is near the length limit still fits.
  const std::size_t slash = path.rfind('/');
  std::string temp =
      (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".quirelle-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return std::strerror(errno);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, bytes + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string error = std::strerror(errno);
      close(fd);
      unlink(temp.c_str());
      return error;
    }
    done += static_cast<std::size_t>(n);
  }
  // mkstemp makes the file private; a picture or cover is an ordinary user file.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  if (close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string error = std::strerror(errno);
    unlink(temp.c_str());
    return error;
  }
  return {};
}

}  // namespace qe
