#include "document/save_book.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "app/error.h"
#include "app/program.h"
#include "codecs/file_io.h"
#include "document/book_folder.h"
#include "document/cover_names.h"
#include "document/cover_view.h"
#include "document/short_string.h"

namespace qe {

namespace {

// Missing pictures are skipped: an item may not have one yet. Any other failure ends the save.
void CopyBookFolder(Program& program, const std::string& from, const std::string& to,
                    const std::string& coverFile) {
  std::vector<std::pair<std::string, std::string>> copies;
  for (int n = 1; n <= 4; ++n)
    copies.emplace_back(MainPictureFile(from, n), MainPictureFile(to, n));
  for (int i = 0; i < program.Cover.ItemCount; ++i)
    copies.emplace_back(ItemPictureFile(from, i), ItemPictureFile(to, i));
  for (const auto& [source, target] : copies) {
    program.LogEvent("Copy: " + target);
    if (const std::string error = CopyFileIfThere(source, target); !error.empty())
      throw Error(std::string(kCantSave) + "\n" + coverFile + ": " + error);
  }
}

std::string CantSave(const std::string& path, const std::string& why) {
  return std::string(kCantSave) + "\n" + CoverFilePath(path) + ": " + why;
}

}  // namespace

void SaveBook(Program& program, const std::string& path) {
  program.LogEvent("Saving book to " + path);

  const std::string given = CoverNameFromPath(path);
  if (!IsUsableBookName(given))
    throw InputError(CantSave(path, "the file name gives no usable cover name"));
  auto record = std::make_unique<tCover>(program.Cover);
  SetShortString(record->BookName, given);
  const std::string name = GetShortString(record->BookName);

  const std::string oldFolder = BookFolder(program.AppPath, program.Cover);
  const std::string newFolder = BookFolder(program.AppPath, name);
  record->HighQuality = 0;
  SetShortString(record->Signature, kCoverSignature);
  StoreView(program, *record);

  // The cover file is written first but takes its name last, once every picture it names is in
  // the book folder: whatever fails on the way, the file under that name (the old one, or none)
  // still finds all of its pictures, since pictures are only ever added or replaced whole.
  const std::string file = CoverFilePath(path);
  PendingFile cover;
  if (const std::string error = cover.Write(file, record.get(), sizeof(tCover)); !error.empty())
    throw Error(CantSave(path, error));

  bool madeFolder = false;
  if (!FolderExists(newFolder)) {
    program.LogEvent("Creating DIR " + newFolder);
    std::error_code ec;
    madeFolder = std::filesystem::create_directory(newFolder, ec);
    if (!madeFolder) throw Error(CantSave(path, "can't create " + newFolder + ": " + ec.message()));
  }
  try {
    if (oldFolder != newFolder) CopyBookFolder(program, oldFolder, newFolder, file);
    if (const std::string error = cover.Commit(); !error.empty())
      throw Error(CantSave(path, error));
  } catch (const Error&) {
    // A folder this save made holds nothing anyone else names yet.
    std::error_code ec;
    if (madeFolder) std::filesystem::remove_all(newFolder, ec);
    throw;
  }
  program.Cover = *record;
}

bool SaveCover(Program& program, const std::string& chosenPath) {
  try {
    SaveBook(program, chosenPath);
    SaveBook(program, program.AppPath + "books/current.qe");
    return true;
  } catch (const Error& error) {
    program.LogEvent("ERROR : SAVING FAILED");
    // "Can't save!", then the file and why: a protected file or a full disk is the user's to mend.
    program.host.MessageBox(error.what());
    return false;
  }
}

}  // namespace qe
