#include "document/save_book.h"

#include <memory>

#include "app/error.h"
#include "app/program.h"
#include "codecs/file_io.h"
#include "document/book_folder.h"
#include "document/cover_names.h"
#include "document/cover_view.h"
#include "document/short_string.h"

namespace qe {

namespace {

// Missing pictures are skipped: an item may not have one yet.
void CopyBookFolder(Program& program, const std::string& from, const std::string& to) {
  for (int n = 1; n <= 4; ++n) {
    const std::string target = MainPictureFile(to, n);
    program.LogEvent("Copy: " + target);
    CopyFileOverwriting(MainPictureFile(from, n), target);
  }
  for (int i = 0; i < program.Cover.ItemCount; ++i) {
    const std::string target = ItemPictureFile(to, i);
    program.LogEvent("Copy: " + target);
    CopyFileOverwriting(ItemPictureFile(from, i), target);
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

  const std::string error = WriteFileAtomically(CoverFilePath(path), record.get(), sizeof(tCover));
  if (!error.empty()) throw Error(CantSave(path, error));
  program.Cover = *record;

  if (!FolderExists(newFolder)) {
    program.LogEvent("Creating DIR " + newFolder);
    CreateFolder(newFolder);
  }
  if (oldFolder != newFolder) CopyBookFolder(program, oldFolder, newFolder);
}

bool SaveCover(Program& program, const std::string& chosenPath) {
  try {
    SaveBook(program, chosenPath);
    SaveBook(program, program.AppPath + "books/current.qe");
    return true;
  } catch (const Error&) {
    program.LogEvent("ERROR : SAVING FAILED");
    program.host.MessageBox(kCantSave);
    return false;
  }
}

}  // namespace qe
