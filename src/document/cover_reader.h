#pragma once
// Reading a cover file without touching the open document.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "document/cover.h"

namespace qe {

inline constexpr const char* kCantOpenCover = "Can't open cover";

// Reads the cover file at path and checks it: at least the record's size, ItemCount at most 31
// (a negative count reads as 0), a BookName that names one folder inside books/. Every item's
// PicturePath is rebuilt as <appPath>books/<BookName>/<i>.jpg. Returns the cover (never null).
// Throws Error "Can't open cover", then on its own line the path and why, when the file can't
// be read or is refused.
std::unique_ptr<tCover> ReadCoverFile(const std::string& path, const std::string& appPath);

// The same checks on a file's bytes already in memory (the record's size and any more); path is
// used in messages.
std::unique_ptr<tCover> ParseCoverFile(const std::uint8_t* data, std::size_t size,
                                       const std::string& path, const std::string& appPath);

}  // namespace qe
