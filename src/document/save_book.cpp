#include "document/save_book.h"

#include <memory>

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

}  // namespace

std::string SaveBook(Program& program, const std::string& path) {
  program.LogEvent("Saving book to " + path);

  const std::string given = CoverNameFromPath(path);
  if (!IsUsableBookName(given)) return "the file name gives no usable cover name";
  auto record = std::make_unique<tCover>(program.Cover);
  SetShortString(record->BookName, given);
  const std::string name = GetShortString(record->BookName);

  const std::string oldFolder = BookFolder(program.AppPath, program.Cover);
  const std::string newFolder = BookFolder(program.AppPath, name);
  record->HighQuality = 0;
  SetShortString(record->Signature, kCoverSignature);
  StoreView(program, *record);

  const std::string error = WriteFileAtomically(CoverFilePath(path), record.get(), sizeof(tCover));
  if (!error.empty()) return error;
  program.Cover = *record;

  if (!FolderExists(newFolder)) {
    program.LogEvent("Creating DIR " + newFolder);
    CreateFolder(newFolder);
  }
  if (oldFolder != newFolder) CopyBookFolder(program, oldFolder, newFolder);
  return {};
}

bool SaveCover(Program& program, const std::string& chosenPath) {
  if (SaveBook(program, chosenPath).empty() &&
      SaveBook(program, program.AppPath + "books/current.qe").empty())
    return true;
  program.LogEvent("ERROR : SAVING FAILED");
  program.host.MessageBox("Can't save!");
  return false;
}

}  // namespace qe
