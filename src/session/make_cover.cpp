#include "session/make_cover.h"

#include <filesystem>
#include <memory>

#include "app/error.h"
#include "app/program.h"
#include "codecs/file_io.h"
#include "document/book_folder.h"
#include "document/cover_codes.h"
#include "document/cover_names.h"
#include "document/new_cover.h"
#include "document/save_book.h"
#include "session/file_rollback.h"
#include "session/headless_session.h"
#include "textures/main_pictures.h"

namespace qe {

namespace {

namespace fs = std::filesystem;

// The name every new cover starts with; its book folder is where "New..." puts the pictures
// before the cover is saved under its own name.
constexpr const char* kNewCoverName = "unnamed";
constexpr std::size_t kLongestBookName = 255;

void ApplySettings(const NewCoverSettings& settings, Program& program) {
  tCover& cover = program.Cover;
  if (settings.Box) cover.ObjectKind = int(ObjectKind::Box);
  if (settings.Proportions) {
    cover.SizeX = (*settings.Proportions)[0];
    cover.SizeY = (*settings.Proportions)[1];
    cover.SizeZ = (*settings.Proportions)[2];
  }
  if (settings.HqResize) cover.HQTextureResizing = 1;
  if (settings.DrawBackground) cover.DrawBackground = 1;
  if (settings.DrawTable) cover.DrawTable = 1;
  if (settings.Shadow) cover.Shadow = 1;
  if (settings.Reflection) cover.Reflection = 1;
  if (settings.BackColor) cover.BackColor = *settings.BackColor;
  if (settings.Turn) program.View.Yaw = *settings.Turn;
  if (settings.Tilt) program.View.Pitch = *settings.Tilt;
  if (settings.Zoom) program.View.Zoom = *settings.Zoom;
}

// True when the book folder holds the same main pictures as the scratch folder it was copied
// from: saving does not report a copy that failed.
bool CopiedWhole(const std::string& from, const std::string& to) {
  for (int n = 1; n <= kMainPictureCount; ++n) {
    std::vector<std::uint8_t> source, copy;
    if (!ReadWholeFile(MainPictureFile(from, n), source) ||
        !ReadWholeFile(MainPictureFile(to, n), copy) || source != copy)
      return false;
  }
  return true;
}

// The cover made and saved; throws Error (InputError for a picture refused) on failure.
void MakeAndSave(Program& program, const std::string& coverPath, const NewCoverSettings& settings) {
  // As "New..." in a running program, which prepares the default pictures at once.
  program.FirstActivation = false;
  NewCover(program);
  ApplySettings(settings, program);
  for (int n = 1; n <= kMainPictureCount; ++n) {
    const std::string& file = settings.Pictures[static_cast<std::size_t>(n - 1)];
    if (file.empty()) continue;
    try {
      ChooseMainPicture(program, n, file);
    } catch (const InputError&) {
      // Shown through the host already, which prints it: the command line need not again.
      throw InputError("");
    }
    program.Pictures->PrepareMainPicture(n);
  }
  const std::string scratch = BookFolder(program.AppPath, program.Cover);
  try {
    SaveBook(program, coverPath);
    const std::string folder = BookFolder(program.AppPath, program.Cover);
    if (folder != scratch && !CopiedWhole(scratch, folder))
      throw Error(std::string(kCantSave) + "\n" + CoverFilePath(coverPath) +
                  ": the pictures could not be copied to " + folder);
  } catch (const Error&) {
    program.LogEvent("ERROR : SAVING FAILED");
    throw;
  }
}

// Puts back what the work changed; the failure's text then names what could not be.
std::string PutBack(std::string text, FileRollback& scratchFolder, FileRollback& result) {
  std::vector<std::string> unrestored = scratchFolder.Restore();
  const std::vector<std::string> more = result.Restore();
  unrestored.insert(unrestored.end(), more.begin(), more.end());
  for (const std::string& path : unrestored)
    text += (text.empty() ? "" : "\n") + std::string("could not put back ") + path;
  return text;
}

}  // namespace

void CheckNewCoverPath(const std::string& given, const std::string& appPath) {
  const std::string name = CoverNameFromPath(given);
  if (!IsUsableBookName(name) || name.size() > kLongestBookName)
    throw InputError(given + ": the file name gives no usable cover name");
  const fs::path file = CoverFilePath(given);
  std::error_code ec;
  if (fs::is_directory(file, ec)) throw InputError(file.string() + " is a folder");
  const fs::path parent = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (!fs::is_directory(parent, ec))
    throw InputError("no folder " + parent.string() + " for " + given);
  const std::string folder = BookFolder(appPath, name);
  if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
    throw InputError("the book folder " + folder + " is a file");
}

MadeCover MakeCover(Program& program, const std::string& coverPath,
                    const NewCoverSettings& settings) {
  CheckNewCoverPath(coverPath, program.AppPath);
  ReadMainPictures(settings.Pictures);

  std::unique_ptr<HeadlessSession> session = HeadlessSession::Start(program, {});
  // The program would end here.
  if (program.Log.Failed()) throw Error("Can't write the event log " + program.Log.Path());

  MadeCover made;
  made.CoverFile = CoverFilePath(coverPath);
  made.Folder = BookFolder(program.AppPath, CoverNameFromPath(coverPath));
  const std::string scratch = BookFolder(program.AppPath, kNewCoverName);
  FileRollback result;
  result.KeepFile(made.CoverFile);
  result.KeepFolder(made.Folder);
  for (int n = 1; n <= kMainPictureCount; ++n) result.KeepFile(MainPictureFile(made.Folder, n));
  FileRollback scratchFolder;
  if (scratch != made.Folder) {
    scratchFolder.KeepFolder(scratch);
    for (int n = 1; n <= kMainPictureCount; ++n)
      scratchFolder.KeepFile(MainPictureFile(scratch, n));
  }

  try {
    MakeAndSave(program, coverPath, settings);
  } catch (const InputError& failure) {
    throw InputError(PutBack(failure.what(), scratchFolder, result));
  } catch (const std::exception& failure) {
    // Whatever stopped the work, out of memory included, the files go back all the same.
    throw Error(PutBack(failure.what(), scratchFolder, result));
  }
  made.Unrestored = scratchFolder.Restore();
  return made;
}

}  // namespace qe
