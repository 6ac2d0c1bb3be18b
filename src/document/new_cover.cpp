/*
 * Starts a fresh cover under bookName. It sets the defaults, loads and copies the four default
 * main pictures into the book folder, prepares their textures when a CoverPictures is attached,
 * resets the camera and refreshes the windows. The steps run in order because the book folder
 * comes from the name set just after the defaults.
 */
#include "document/new_cover.h"

#include "app/host.h"
#include "app/program.h"
#include "document/book_folder.h"
#include "document/cover_controls.h"
#include "document/cover_defaults.h"
#include "document/cover_pictures.h"
#include "document/cover_view.h"
#include "document/short_string.h"

namespace qe {

namespace {

// The program folder's default pictures for main pictures 1 to 4.
constexpr const char* kDefaultMainPictures[4] = {"book_0.jpg", "book_2.jpg", "back.jpg",
                                                 "table.jpg"};

// Slot n takes the table entry at n - 1, so slot 1 gets book_0.jpg and slot 4 gets table.jpg.
void LoadDefaultPictures(Program& program, CoverPictures& pictures) {
  program.LogEvent("Loading Pictures to forms...");
  for (int n = 1; n <= 4; ++n) {
    const std::string path = program.AppPath + kDefaultMainPictures[n - 1];
    pictures.LoadMainPicture(n, path);
    program.LogEvent(path);
  }
}

// Failures here are of no consequence: the pictures come again with the next main picture.
void CopyDefaultPictures(Program& program) {
  program.LogEvent("Copy textures...");
  const std::string folder = BookFolder(program.AppPath, program.Cover);
  // The folder is created only when it is missing, and an existing one keeps its other files.
  if (!FolderExists(folder)) {
    program.LogEvent("Creating DIR: " + folder);
    CreateFolder(folder);
  }
  for (int n = 1; n <= 4; ++n) {
    const std::string target = MainPictureFile(folder, n);
    program.LogEvent("COPY: " + target);
    CopyFileOverwriting(program.AppPath + kDefaultMainPictures[n - 1], target);
  }
}

void PrepareDefaultPictures(Program& program, CoverPictures& pictures) {
  // The progress bar is shown before the four slots are prepared.
  program.Progress.Show(10, "");
  try {
    for (int slot = 1; slot <= 4; ++slot) pictures.PrepareMainPicture(slot);
  } catch (...) {
    program.Progress.Hide();
    throw;
  }
  program.Progress.Hide();
}

}  // namespace

void NewCover(Program& program, const std::string& bookName) {
  // The defaults set BookName to "unnamed", so the real name is written next. It must be in place
  // before CopyDefaultPictures derives the folder from it.
  ResetCoverDefaults(program);
  SetShortString(program.Cover.BookName, bookName);
  if (program.Pictures != nullptr) LoadDefaultPictures(program, *program.Pictures);
  CopyDefaultPictures(program);
  // The first activation's start-up has loaded the default textures already.
  if (program.Pictures != nullptr && !program.FirstActivation)
    PrepareDefaultPictures(program, *program.Pictures);
  // The Edit Item window is hidden because the new cover has no items to show.
  program.host.HideEditItemWindow();
  ResetView(program);
  CoverToControls(program);
}

}  // namespace qe
