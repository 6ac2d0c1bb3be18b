/*
 * Saves the live cover under a new name: a copy of it gets the name, signature and view, the
 * scratch folder becomes or fills the book folder, then the cover file is written. Each file made
 * or replaced is registered with a FileRollback first, so a failure puts them back and the error
 * names what could not be.
 */
#include "session/save_new_cover.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "app/error.h"
#include "app/program.h"
#include "codecs/exclusive_place.h"
#include "codecs/file_io.h"
#include "document/book_folder.h"
#include "document/cover_names.h"
#include "document/cover_view.h"
#include "document/save_book.h"
#include "document/short_string.h"
#include "session/file_rollback.h"
#include "session/scratch_folder.h"

namespace qe {

namespace {

// The document as saved under its new name, as "Save..." writes it.
std::unique_ptr<tCover> CoverRecord(const Program& program, const std::string& name) {
  auto record = std::make_unique<tCover>(program.Cover);
  SetShortString(record->BookName, name);
  // The saved record has its high-quality flag cleared, whatever the session had.
  record->HighQuality = 0;
  SetShortString(record->Signature, kCoverSignature);
  StoreView(program, *record);
  return record;
}

// A file made where there was none is removed again on failure; one that was there gets its
// content back.
void WriteOrReplace(const std::string& path, const void* data, std::size_t size,
                    FileRollback& rollback) {
  // Succeeds only where no file exists; otherwise the old content is kept for rollback before the
  // atomic replace.
  if (WriteFileIfFree(path, data, size)) {
    rollback.Made(path);
    return;
  }
  rollback.KeepFile(path);
  const std::string error = WriteFileAtomically(path, data, size);
  if (!error.empty()) throw Error(error);
}

void CopyMainPictures(Program& program, const std::string& from, const std::string& to,
                      FileRollback& rollback) {
  for (int n = 1; n <= kMainPictureCount; ++n) {
    const std::string target = MainPictureFile(to, n);
    program.LogEvent("Copy: " + target);
    std::vector<std::uint8_t> data;
    // A picture that can't be read stops the copy; those before it are already registered for
    // rollback.
    if (!ReadWholeFile(MainPictureFile(from, n), data))
      throw Error("can't read " + MainPictureFile(from, n));
    WriteOrReplace(target, data.data(), data.size(), rollback);
  }
}

void PlaceBookFolder(Program& program, const std::string& coverPath, const std::string& folder,
                     ScratchFolder& scratch, bool replace, FileRollback& rollback) {
  const std::string cantSave = std::string(kCantSave) + "\n" + CoverFilePath(coverPath) + ": ";
  try {
    // The move succeeds only where the name is free; then the scratch no longer owns the folder
    // and rollback removes it on failure.
    if (MoveIfFree(scratch.Path(), folder)) {
      scratch.Kept();
      rollback.Made(folder);
      program.LogEvent("Creating DIR " + folder);
      return;
    }
  } catch (const Error& e) {
    throw Error(cantSave + "the book folder " + folder + " could not be made: " + e.what());
  }
  // The name is taken: without replace that is a refusal, and with it the folder must be a real
  // folder.
  if (!replace) throw InputError(TakenText(CoverFilePath(coverPath), false, folder, true));
  if (!FolderExists(folder)) throw Error(cantSave + "the book folder " + folder + " is a file");
  try {
    CopyMainPictures(program, scratch.Path(), folder, rollback);
  } catch (const Error& e) {
    throw Error(cantSave + "the pictures could not be copied to " + folder + ": " + e.what());
  }
}

void PlaceCoverFile(const std::string& coverPath, const tCover& record, bool replace,
                    FileRollback& rollback) {
  const std::string file = CoverFilePath(coverPath);
  try {
    if (WriteFileIfFree(file, &record, sizeof record)) {
      rollback.Made(file);
      return;
    }
    if (replace) {
      WriteOrReplace(file, &record, sizeof record, rollback);
      return;
    }
  } catch (const Error& e) {
    throw Error(std::string(kCantSave) + "\n" + file + ": " + e.what());
  }
  // Reached only when the file exists and replace is off.
  throw InputError(TakenText(file, true, "", false));
}

// The failure's text, with what could not be put back.
std::string PutBack(std::string text, FileRollback& rollback) {
  // Restore returns the paths it could not put back, one line each.
  for (const std::string& path : rollback.Restore())
    text += (text.empty() ? "" : "\n") + std::string("could not put back ") + path;
  return text;
}

}  // namespace

std::string TakenText(const std::string& coverFile, bool fileTaken, const std::string& folder,
                      bool folderTaken) {
  std::string text = coverFile + " not made: ";
  // PlaceBookFolder passes (file, false, folder, true) and PlaceCoverFile (file, true, "", false),
  // so each refusal names only what it found taken.
  if (fileTaken && folderTaken)
    return text + "the file and its book folder " + folder +
           "/ exist already; give --force to replace them";
  if (folderTaken)
    return text + "its book folder " + folder +
           "/ exists already; give --force to replace its pictures";
  return text + "the file exists already; give --force to replace it";
}

void SaveNewCover(Program& program, const std::string& coverPath, ScratchFolder& scratch,
                  bool replace) {
  program.LogEvent("Saving book to " + coverPath);
  const std::string name = CoverNameFromPath(coverPath);
  const std::unique_ptr<tCover> record = CoverRecord(program, name);
  const std::string folder = BookFolder(program.AppPath, name);

  // Half a result is worse than none: an interrupt waits until both are in place or neither.
  const InterruptsHeld held;
  // Rollback runs in the catch handlers below, while interrupts are still held.
  FileRollback rollback;
  try {
    // Folder first: if the cover file is then refused, the folder just made is removed again.
    PlaceBookFolder(program, coverPath, folder, scratch, replace, rollback);
    PlaceCoverFile(coverPath, *record, replace, rollback);
  } catch (const InputError& refusal) {
    program.LogEvent(refusal.what());
    throw InputError(PutBack(refusal.what(), rollback));
  } catch (const std::exception& failure) {
    // Whatever stopped the work, out of memory included, the files go back all the same.
    program.LogEvent("ERROR : SAVING FAILED");
    throw Error(PutBack(failure.what(), rollback));
  }
  // Only once both are in place does the live cover take the saved record.
  program.Cover = *record;
}

}  // namespace qe
