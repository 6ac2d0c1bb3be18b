#pragma once
// The JSON text of `apply` and `new --from`, from a file or standard input.

#include <string>

namespace qe {

inline constexpr std::size_t kLargestChangesFile = 4 * 1024 * 1024;

// Reads the file at path, or standard input for "-", up to kLargestChangesFile bytes. Throws
// InputError naming it when it is missing, not a regular file, unreadable or larger.
std::string ReadChangesText(const std::string& path);

}  // namespace qe
