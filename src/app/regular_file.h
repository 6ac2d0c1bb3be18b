#pragma once
// Reading a file handed in from outside without being led astray: a device, a pipe or a folder
// could block the read or feed it for ever.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qe {

// Reads at most maxBytes bytes of the regular file at path into data (a larger file gives its
// first maxBytes + 1 bytes, so the caller can tell). Returns why it can't, empty on success:
// "can't be read: " and the system's reason, "is a folder", or "is not a regular file" for a
// device, pipe or socket, which is refused without waiting on it.
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes,
                            std::vector<std::uint8_t>& data);

}  // namespace qe
