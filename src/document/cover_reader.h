#pragma once
// Reading a cover file without touching the open document.

#include <string>

#include "document/cover.h"

namespace qe {

// Reads the cover file at path and checks it: at least the record's size, ItemCount at most 31
// (a negative count reads as 0), a BookName that names one folder inside books/. Every item's
// PicturePath is rebuilt as <appPath>books/<BookName>/<i>.jpg. On success out holds the cover;
// otherwise out is untouched and error says why.
bool ReadCoverFile(const std::string& path, const std::string& appPath, tCover& out,
                   std::string& error);

}  // namespace qe
