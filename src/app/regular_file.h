#pragma once
// Reading a file handed in from outside without being led astray: a device, a pipe or a folder
// could block the read or feed it for ever, and a file can claim any size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qe {

// A regular file opened for reading in steps, so a reader takes only as much as the file's own
// counts can use.
class RegularFileReader {
 public:
  // Why() is then "can't be read: " and the system's reason, "is a folder", or "is not a
  // regular file" for a device, pipe or socket, which is refused without waiting on it.
  explicit RegularFileReader(const std::string& path);
  ~RegularFileReader();
  RegularFileReader(const RegularFileReader&) = delete;
  RegularFileReader& operator=(const RegularFileReader&) = delete;

  bool Ok() const { return problem_ == Problem::None; }
  // The file's size when it was opened.
  std::uint64_t Size() const { return sizeHint_; }
  // Empty while Ok().
  std::string Why() const;
  // The same without "can't be read: " before the system's reason, for a message that says
  // "Can't read" itself.
  std::string Reason() const;
  // Why as an errno value: EISDIR for a folder, EINVAL for a device, pipe or socket; 0 while Ok().
  int Error() const;
  // Appends up to n more bytes to data, fewer at the end of the file. False (with Why() set)
  // when the read fails.
  bool Append(std::size_t n, std::vector<std::uint8_t>& data);

 private:
  enum class Problem { None, System, Folder, NotRegular };

  int fd_ = -1;
  std::uint64_t sizeHint_ = 0;  // the size when opened: the buffer never grows past it at once
  std::uint64_t read_ = 0;
  Problem problem_ = Problem::None;
  int systemError_ = 0;  // errno, for Problem::System
};

// Reads at most maxBytes bytes of the regular file at path into data (a larger file gives its
// first maxBytes + 1 bytes, so the caller can tell). Returns why it can't, empty on success.
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes,
                            std::vector<std::uint8_t>& data);

}  // namespace qe
