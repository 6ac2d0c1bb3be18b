#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qe {

// Reads a whole file; false if it cannot be opened or read, with errno saying why.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data);

// Writes data to a temporary file beside path, then renames it over path. An existing file is
// never left half-written. Returns an error text, empty on success.
std::string WriteFileAtomically(const std::string& path, const void* data, std::size_t size);

}  // namespace qe
