// quirelle new COVER.qe: a new cover, with the given pictures and settings, saved with its book
// folder; the program's "New...", "Browse" and "Save..." without the windows.

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/program.h"
#include "cli/commands.h"
#include "cli/file_rollback.h"
#include "cli/headless_host.h"
#include "cli/new_arguments.h"
#include "codecs/file_io.h"
#include "document/book_folder.h"
#include "document/cover_names.h"
#include "document/new_cover.h"
#include "document/save_book.h"
#include "session/headless_session.h"
#include "textures/cover_textures.h"
#include "textures/main_pictures.h"

namespace qe {

namespace {

namespace fs = std::filesystem;

// The name every new cover starts with; its book folder is where "New..." puts the pictures
// before the cover is saved under its own name.
constexpr const char* kNewCoverName = "unnamed";
constexpr std::size_t kLongestBookName = 255;

int Refuse(const std::string& why, bool showUsage) {
  std::cerr << "quirelle new: " << why << "\n";
  if (showUsage) std::cerr << "Usage: quirelle new " << kNewUsage << "\n";
  return kExitUsage;
}

// Why the cover can't be saved at path under its name, or an empty text.
std::string CheckCoverPath(const std::string& given, const std::string& appPath) {
  const std::string name = CoverNameFromPath(given);
  if (!IsUsableBookName(name) || name.size() > kLongestBookName)
    return given + ": the file name gives no usable cover name";
  const fs::path file = CoverFilePath(given);
  std::error_code ec;
  if (fs::is_directory(file, ec)) return file.string() + " is a folder";
  const fs::path parent = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (!fs::is_directory(parent, ec)) return "no folder " + parent.string() + " for " + given;
  const std::string folder = BookFolder(appPath, name);
  if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
    return "the book folder " + folder + " is a file";
  return "";
}

struct Outcome {
  int Status = kExitOk;
  std::string Message;  // empty when the message was shown already
};

void ApplySettings(const NewArguments& arguments, Program& program) {
  tCover& cover = program.Cover;
  if (arguments.Box) cover.ObjectKind = 0;
  if (arguments.Proportions) {
    cover.SizeX = (*arguments.Proportions)[0];
    cover.SizeY = (*arguments.Proportions)[1];
    cover.SizeZ = (*arguments.Proportions)[2];
  }
  if (arguments.HqResize) cover.HQTextureResizing = 1;
  if (arguments.DrawBackground) cover.DrawBackground = 1;
  if (arguments.DrawTable) cover.DrawTable = 1;
  if (arguments.Shadow) cover.Shadow = 1;
  if (arguments.Reflection) cover.Reflection = 1;
  if (arguments.BackColor) cover.BackColor = *arguments.BackColor;
  if (arguments.Turn) program.View.Yaw = *arguments.Turn;
  if (arguments.Tilt) program.View.Pitch = *arguments.Tilt;
  if (arguments.Zoom) program.View.Zoom = *arguments.Zoom;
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

Outcome MakeCover(Program& program, const NewArguments& arguments) {
  // As "New..." in a running program, which prepares the default pictures at once.
  program.FirstActivation = false;
  try {
    NewCover(program);
    ApplySettings(arguments, program);
    for (int n = 1; n <= kMainPictureCount; ++n) {
      const std::string& file = arguments.Pictures[static_cast<std::size_t>(n - 1)];
      if (file.empty()) continue;
      // A refused picture has been reported through the host.
      if (!ChooseMainPicture(program, n, file)) return {kExitUsage, ""};
      program.Pictures->PrepareMainPicture(n);
    }
  } catch (const std::exception& error) {
    return {kExitFailed, error.what()};
  }
  const std::string scratch = BookFolder(program.AppPath, program.Cover);
  std::string error = SaveBook(program, arguments.Cover);
  const std::string folder = BookFolder(program.AppPath, program.Cover);
  if (error.empty() && folder != scratch && !CopiedWhole(scratch, folder))
    error = "the pictures could not be copied to " + folder;
  if (error.empty()) return {};
  program.LogEvent("ERROR : SAVING FAILED");
  return {kExitFailed, "Can't save!\n" + CoverFilePath(arguments.Cover) + ": " + error};
}

}  // namespace

int RunNew(CliContext& context, const std::vector<std::string>& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << "Usage: quirelle new " << kNewUsage << "\n\n" << kNewHelp;
    return kExitOk;
  }
  NewArguments arguments;
  if (const std::string why = ParseNewArguments(args, arguments); !why.empty())
    return Refuse(why, true);
  if (const std::string why = CheckCoverPath(arguments.Cover, context.ProgramFolder); !why.empty())
    return Refuse(why, false);
  {
    std::array<Bitmap, 4> pictures;
    if (const std::string why = ReadMainPictures(arguments.Pictures, pictures); !why.empty())
      return Refuse(why, false);
  }

  HeadlessHost host;
  Program program(host, context.ProgramFolder);
  std::string error;
  std::unique_ptr<HeadlessSession> session = HeadlessSession::Start(program, {}, error);
  if (!session) {
    std::cerr << "quirelle new: " << error << "\n";
    return kExitFailed;
  }
  // The log could not be written: the program would end here.
  if (host.QuitRequested()) return kExitFailed;
  CoverTextures textures(program, session->Scene());

  const std::string coverFile = CoverFilePath(arguments.Cover);
  const std::string folder = BookFolder(program.AppPath, CoverNameFromPath(arguments.Cover));
  const std::string scratch = BookFolder(program.AppPath, kNewCoverName);
  FileRollback made;
  made.KeepFile(coverFile);
  made.KeepFolder(folder);
  for (int n = 1; n <= kMainPictureCount; ++n) made.KeepFile(MainPictureFile(folder, n));
  FileRollback scratchFolder;
  if (scratch != folder) {
    scratchFolder.KeepFolder(scratch);
    for (int n = 1; n <= kMainPictureCount; ++n)
      scratchFolder.KeepFile(MainPictureFile(scratch, n));
  }

  const Outcome outcome = MakeCover(program, arguments);
  std::vector<std::string> unrestored = scratchFolder.Restore();
  if (outcome.Status != kExitOk) {
    if (!outcome.Message.empty()) std::cerr << "quirelle new: " << outcome.Message << "\n";
    const std::vector<std::string> more = made.Restore();
    unrestored.insert(unrestored.end(), more.begin(), more.end());
  }
  for (const std::string& path : unrestored)
    std::cerr << "quirelle new: could not put back " << path << "\n";
  if (outcome.Status != kExitOk) return outcome.Status;
  std::cout << "Saved " << coverFile << " with its pictures in " << folder << "/\n";
  return kExitOk;
}

}  // namespace qe
