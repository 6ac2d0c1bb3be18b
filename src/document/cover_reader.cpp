#include "document/cover_reader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "codecs/file_io.h"
#include "document/book_folder.h"
#include "document/cover_names.h"
#include "document/short_string.h"

namespace qe {

namespace {

// The name as it can be shown in a message: control characters become '?'.
std::string Printable(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return text;
}

}  // namespace

bool ReadCoverFile(const std::string& path, const std::string& appPath, tCover& out,
                   std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = "is a folder";
    return false;
  }
  std::vector<std::uint8_t> data;
  if (!ReadWholeFile(path, data)) {
    error = std::string("can't be read: ") + std::strerror(errno);
    return false;
  }
  if (data.size() < kCoverFileSize) {
    error = "too short for a cover (" + std::to_string(data.size()) + " of " +
            std::to_string(kCoverFileSize) + " bytes)";
    return false;
  }
  auto cover = std::make_unique<tCover>();
  std::memcpy(cover.get(), data.data(), kCoverFileSize);

  if (cover->ItemCount > kMaxItems) {
    error = "holds " + std::to_string(cover->ItemCount) + " items, more than " +
            std::to_string(kMaxItems);
    return false;
  }
  if (cover->ItemCount < 0) cover->ItemCount = 0;

  const std::string name = GetShortString(cover->BookName);
  if (!IsUsableBookName(name)) {
    error = "its cover name \"" + Printable(name) + "\" can't name a folder in books/";
    return false;
  }
  const std::string folder = BookFolder(appPath, name);
  for (int i = 0; i < cover->ItemCount; ++i)
    SetShortString(cover->Items[i].PicturePath, ItemPictureFile(folder, i));

  out = *cover;
  return true;
}

}  // namespace qe
