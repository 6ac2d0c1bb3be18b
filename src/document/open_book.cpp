/*
 * Opens a cover file into the running program. The record read from the file replaces
 * Program::Cover, the controls are filled from it and the book folder's pictures are loaded.
 * Camera and window are then restored, and the result is saved as the working copy. OpeningScope
 * keeps Program::OpeningCover set for the whole open. Refuse handles each failure caught after the
 * file is found: it hides the progress bar if it was shown, tells the user and logs the path.
 */
#include "document/open_book.h"

#include <exception>
#include <filesystem>

#include "app/error.h"
#include "app/host.h"
#include "app/program.h"
#include "document/book_folder.h"
#include "document/cover_controls.h"
#include "document/cover_pictures.h"
#include "document/cover_reader.h"
#include "document/cover_view.h"
#include "document/save_book.h"

namespace qe {

namespace {

// OpeningCover holds the paint back while a cover comes in; it never outlives the open.
class OpeningScope {
 public:
  // Clearing in the destructor means every return path, and any exception that is not caught here,
  // ends the opening state.
  explicit OpeningScope(Program& program) : program_(program) { program_.OpeningCover = true; }
  ~OpeningScope() { program_.OpeningCover = false; }
  OpeningScope(const OpeningScope&) = delete;
  OpeningScope& operator=(const OpeningScope&) = delete;

 private:
  Program& program_;
};

// Needs Program::Cover already replaced, since the book folder and the item count come from it;
// progressShown is set before the first load so a throw from a picture still lets Refuse hide the
// bar.
void LoadTextures(Program& program, CoverPictures& pictures, bool& progressShown) {
  program.LogEvent("Loading textures...");
  program.Progress.Show(10, "");
  progressShown = true;
  const std::string folder = BookFolder(program.AppPath, program.Cover);
  for (int n = 1; n <= 4; ++n) {
    const std::string file = MainPictureFile(folder, n);
    program.LogEvent("Loading " + file);
    pictures.LoadMainPicture(n, file);
  }
  for (int slot = 1; slot <= 4; ++slot) pictures.PrepareMainPicture(slot);
  for (int i = 0; i < program.Cover.ItemCount; ++i) pictures.LoadItemTexture(i);
}

bool Refuse(Program& program, const std::string& path, bool progressShown) {
  program.OpeningCover = false;
  if (progressShown) program.Progress.Hide();
  program.host.MessageBox(kCantOpenCover);
  program.LogEvent("ERROR: Loading " + path);
  return false;
}

}  // namespace

bool OpenBook(Program& program, const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  program.LogEvent("Open cover from " + path);
  OpeningScope opening(program);

  try {
    program.Cover = *ReadCoverFile(path, program.AppPath);
  } catch (const Error&) {
    return Refuse(program, path, false);
  }

  bool progressShown = false;
  try {
    CoverToControls(program);
    if (program.Pictures != nullptr) LoadTextures(program, *program.Pictures, progressShown);
  } catch (const std::exception&) {
    // Whatever the pictures ran into, out of memory included, the program goes on without them.
    return Refuse(program, path, progressShown);
  }
  if (progressShown) program.Progress.Hide();
  program.host.HideEditItemWindow();
  // Cleared here, before the view and window are restored, so those steps run with painting no
  // longer held back.
  program.OpeningCover = false;
  program.Cover.HighQuality = 0;

  program.LogEvent("Setting parameters...");
  program.host.RotationStopped();
  RestoreView(program, program.Cover);
  RestoreWindowGeometry(program, program.Cover);

  program.LogEvent("Loading finished, Now Saving it to CURRENT work DIR");
  try {
    SaveBook(program, program.AppPath + "books/current.qe");
  } catch (const Error&) {
    return Refuse(program, path, false);
  }
  return true;
}

bool OpenCover(Program& program, const std::string& path) {
  program.LowFpsWarned = true;
  return OpenBook(program, path);
}

}  // namespace qe
