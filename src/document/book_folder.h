#pragma once
// The book folder of a cover: <program folder>books/<BookName>, with the pictures main1.jpg to
// main4.jpg and <i>.jpg for item i.

#include <string>

#include "document/cover.h"

namespace qe {

// <appPath>books/<name>, without a trailing '/'.
std::string BookFolder(const std::string& appPath, const std::string& bookName);
// The book folder of the cover's current name.
std::string BookFolder(const std::string& appPath, const tCover& cover);

// <folder>/main<n>.jpg and <folder>/<i>.jpg.
std::string MainPictureFile(const std::string& folder, int n);
std::string ItemPictureFile(const std::string& folder, int i);

// Copies source over target. The target is replaced whole or not at all. False when the source
// cannot be read or the target cannot be written.
bool CopyFileOverwriting(const std::string& source, const std::string& target);

// Copies source over target as CopyFileOverwriting does; a source that is not there is skipped.
// Returns why the copy failed, naming the file, or nothing.
std::string CopyFileIfThere(const std::string& source, const std::string& target);

// True when a folder exists at path.
bool FolderExists(const std::string& path);

// Creates one folder level; false when it could not be made.
bool CreateFolder(const std::string& path);

}  // namespace qe
