/*
 * Loads a cover file into a new tCover without touching the open document. ReadCoverFile rejects
 * folders and unreadable files, then hands the bytes to ParseCoverFile. ParseCoverFile copies the
 * raw record, checks the item count and the book name, and rebuilds every item's picture path from
 * the book folder. Each refusal throws an Error built by Refused.
 */
#include "document/cover_reader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/error.h"
#include "app/printable.h"
#include "app/regular_file.h"
#include "codecs/file_io.h"
#include "document/book_folder.h"
#include "document/cover_names.h"
#include "document/short_string.h"

namespace qe {

namespace {

// The message puts "Can't open cover" on its first line and the path with the reason on the
// second.
Error Refused(const std::string& path, const std::string& why) {
  return Error(std::string(kCantOpenCover) + "\n" + path + ": " + why);
}

}  // namespace

std::unique_ptr<tCover> ReadCoverFile(const std::string& path, const std::string& appPath) {
  std::error_code ec;
  // The error_code overload returns false instead of throwing for a missing path, so
  // ReadRegularFile is the one that reports it.
  if (std::filesystem::is_directory(path, ec)) throw Refused(path, "is a folder");
  std::vector<std::uint8_t> data;
  // A cover is one record: a byte more than that is all there is to know of a longer file.
  if (const std::string why = ReadRegularFile(path, kCoverFileSize, data); !why.empty())
    throw Refused(path, why);
  return ParseCoverFile(data.data(), data.size(), path, appPath);
}

std::unique_ptr<tCover> ParseCoverFile(const std::uint8_t* data, std::size_t size,
                                       const std::string& path, const std::string& appPath) {
  // Only a shorter input is refused. Anything beyond the record's size is ignored by the copy
  // below.
  if (size < kCoverFileSize) {
    throw Refused(path, "too short for a cover (" + std::to_string(size) + " of " +
                            std::to_string(kCoverFileSize) + " bytes)");
  }
  auto cover = std::make_unique<tCover>();
  // The record is copied byte for byte, so reserved areas and any field value are kept exactly as
  // the file holds them.
  std::memcpy(cover.get(), data, kCoverFileSize);

  // The upper limit is checked before a negative count is raised to 0. A count of 32 is refused,
  // while -5 becomes 0.
  if (cover->ItemCount > kMaxItems) {
    throw Refused(path, "holds " + std::to_string(cover->ItemCount) + " items, more than " +
                            std::to_string(kMaxItems));
  }
  if (cover->ItemCount < 0) cover->ItemCount = 0;

  const std::string name = GetShortString(cover->BookName);
  // The name is checked before it is used to build a path, so every later path stays one folder
  // inside books/.
  if (!IsUsableBookName(name))
    throw Refused(
        path, "its cover name \"" + EscapeNonPrintable(name) + "\" can't name a folder in books/");
  const std::string folder = BookFolder(appPath, name);
  // The stored PicturePath is replaced for each item, whatever the file held there.
  for (int i = 0; i < cover->ItemCount; ++i)
    SetShortString(cover->Items[i].PicturePath, ItemPictureFile(folder, i));
  return cover;
}

}  // namespace qe
