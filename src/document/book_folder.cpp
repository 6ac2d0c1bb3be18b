/*
 * Builds the paths of a book folder and its pictures by joining strings, and copies files so that
 * each target is replaced whole through WriteFileAtomically. appPath is expected to end in a
 * separator, because "books/" is appended to it directly. The filesystem calls use the error_code
 * overloads, so failures come back as return values rather than exceptions.
 */
#include "document/book_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "codecs/file_io.h"
#include "document/short_string.h"

namespace qe {

std::string BookFolder(const std::string& appPath, const std::string& bookName) {
  // For example, "/opt/qe/" and "Atlas" give "/opt/qe/books/Atlas".
  return appPath + "books/" + bookName;
}

std::string BookFolder(const std::string& appPath, const tCover& cover) {
  return BookFolder(appPath, GetShortString(cover.BookName));
}

std::string MainPictureFile(const std::string& folder, int n) {
  // n 2 gives "<folder>/main2.jpg"; the header names main1 to main4.
  return folder + "/main" + std::to_string(n) + ".jpg";
}

std::string ItemPictureFile(const std::string& folder, int i) {
  return folder + "/" + std::to_string(i) + ".jpg";
}

bool CopyFileOverwriting(const std::string& source, const std::string& target) {
  std::error_code ec;
  // A missing source, or one that is not a regular file, gives false before anything is read.
  if (!std::filesystem::is_regular_file(source, ec)) return false;
  std::vector<std::uint8_t> data;
  if (!ReadWholeFile(source, data)) return false;
  return WriteFileAtomically(target, data.data(), data.size()).empty();
}

std::string CopyFileIfThere(const std::string& source, const std::string& target) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(source, ec);
  // A missing source is a skip and returns the empty string, which callers take as success.
  if (status.type() == std::filesystem::file_type::not_found) return {};
  std::vector<std::uint8_t> data;
  // A directory or other non-file at the source path stops here with a message.
  if (!std::filesystem::is_regular_file(status)) return "can't read " + source + ": not a file";
  if (!ReadWholeFile(source, data)) return "can't read " + source + ": " + std::strerror(errno);
  if (const std::string error = WriteFileAtomically(target, data.data(), data.size());
      !error.empty())
    return "can't write " + target + ": " + error;
  return {};
}

bool FolderExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool CreateFolder(const std::string& path) {
  std::error_code ec;
  // create_directory returns false when the folder already exists, so an existing folder also
  // gives false.
  return std::filesystem::create_directory(path, ec) && !ec;
}

}  // namespace qe
