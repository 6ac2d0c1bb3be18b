#pragma once
// How a cover file's path names the cover, and which names can name a book folder.

#include <string>

namespace qe {

// The file name part of path; when its upper-case form holds ".QE" after the first character,
// without its last three characters.
std::string CoverNameFromPath(const std::string& path);

// path, with ".qe" appended when its upper-case form holds ".QE" nowhere.
std::string CoverFilePath(const std::string& path);

// A name that makes one folder inside books/: valid UTF-8, not empty, not "." or "..", and
// without '/', '\' or control characters.
bool IsUsableBookName(const std::string& name);

}  // namespace qe
