#include "session/make_cover.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/error.h"
#include "app/program.h"
#include "codecs/picture_file.h"
#include "document/book_folder.h"
#include "document/cover_codes.h"
#include "document/cover_defaults.h"
#include "document/cover_names.h"
#include "document/cover_pictures.h"
#include "document/cover_view.h"
#include "document/new_cover.h"
#include "document/short_string.h"
#include "session/apply_changes.h"
#include "session/front_proportions.h"
#include "session/save_new_cover.h"
#include "session/scratch_folder.h"
#include "session/session.h"
#include "textures/main_pictures.h"
#include "textures/spine_picture.h"

namespace qe {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestBookName = 255;
// The new cover's pictures wait in books/ (on the same file system as their book folder, so
// one move puts them in place) under a name no cover file gives.
constexpr const char* kScratchPrefix = ".quirelle-new-";
constexpr int kCoverPicture = 1;
constexpr int kRootPicture = 2;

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

const std::string& Given(const NewCoverSettings& settings, int n) {
  return settings.Pictures[static_cast<std::size_t>(n - 1)];
}

Bitmap& MainPicture(Program& program, int n) {
  return program.MainPictures[static_cast<std::size_t>(n - 1)];
}

// Pictures as people have them: a spine laid out upright, a front of its own shape, and often
// no spine at all.
void FitToGivenPictures(Program& program, const NewCoverSettings& settings) {
  const bool cover = !Given(settings, kCoverPicture).empty();
  const bool root = !Given(settings, kRootPicture).empty();
  if (root) {
    Bitmap& spine = MainPicture(program, kRootPicture);
    if (spine.Height > spine.Width) {
      program.LogEvent("Root picture taller than wide: turned a quarter anticlockwise");
      spine = SpineAlongItsLength(std::move(spine));
    }
  } else if (cover) {
    // The default spine belongs to the default front.
    program.LogEvent("Plain root picture in the colour of the cover picture's spine edge");
    MainPicture(program, kRootPicture) = PlainSpine(MainPicture(program, kCoverPicture));
  }
  if (cover && !settings.Proportions) {
    const Bitmap& front = MainPicture(program, kCoverPicture);
    tCover& c = program.Cover;
    c.SizeX = FrontWidthProportion(front.Width, front.Height, c.ObjectKind, c.SizeY);
    char proportion[16];
    std::snprintf(proportion, sizeof proportion, "%.2f", static_cast<double>(c.SizeX));
    program.LogEvent("Width proportion " + std::string(proportion) +
                     " gives the front the cover picture's shape");
  }
}

// The wrap's pieces, named for the log by the wrap and the piece.
struct WrapCut {
  WrapPieces Pieces;
  std::string FrontName, SpineName, BackName;
};

WrapCut CutWrapPicture(const WrapPicture& wrap) {
  Bitmap picture;
  try {
    picture = ReadPicture(wrap.File);
  } catch (const PictureError& e) {
    throw InputError(e.what());
  }
  return {CutWrap(picture, wrap.Layout, wrap.File), wrap.File + " (front)", wrap.File + " (spine)",
          wrap.File + " (back)"};
}

// The back cover as an item filling the back face, as "Fit picture" fits one.
void AddBackCoverItem(Program& program, const WrapCut& cut, const std::string& scratchFolder,
                      const std::string& bookFolder) {
  PreparedChanges back;
  back.Changes.Cover = std::make_unique<tCover>(program.Cover);
  tCover& cover = *back.Changes.Cover;
  const int i = cover.ItemCount++;
  tCoverItem& item = cover.Items[i];
  SetItemDefaults(item);
  SetShortString(item.ItemName, "back cover");
  item.Face = int(Face::Back);
  item.Width = 2;
  item.Height = 2.5f;
  item.Angle = 0;
  ItemWork work;
  work.Index = i;
  work.PictureFile = cut.BackName;
  back.Changes.Items.push_back(work);
  back.ItemPictures.push_back(cut.Pieces.Back);
  WriteChanges(back, scratchFolder, bookFolder,
               [&program](const std::string& line) { program.LogEvent(line); });
  program.Cover = cover;
}

// The cover made in the scratch folder; throws Error (InputError for a picture refused).
void MakeInScratch(Program& program, const std::string& scratchName,
                   const NewCoverSettings& settings, MainPictureBitmaps& pictures) {
  // As "New..." in a running program, which prepares the default pictures at once.
  program.FirstActivation = false;
  NewCover(program, scratchName);
  ApplySettings(settings, program);
  for (int n = 1; n <= kMainPictureCount; ++n) {
    if (Given(settings, n).empty()) continue;
    try {
      // Decoded once, when they were checked: a large photograph takes longer to decode than
      // the rest of the work.
      Bitmap& picture = pictures[static_cast<std::size_t>(n - 1)];
      ChooseMainPicture(program, n, Given(settings, n),
                        [&picture](const std::string&) { return std::move(picture); });
    } catch (const InputError&) {
      // Shown through the host already, which prints it: the command line need not again.
      throw InputError("");
    }
  }
  FitToGivenPictures(program, settings);
  for (int n = 1; n <= kMainPictureCount; ++n) {
    const bool plainRoot = n == kRootPicture && !Given(settings, kCoverPicture).empty();
    if (!Given(settings, n).empty() || plainRoot) program.Pictures->PrepareMainPicture(n);
  }
}

// The changes read against the cover as it stands, under the name it will have.
PreparedChanges ChangesFor(Program& program, const std::string& coverPath,
                           const NewCoverSettings& settings) {
  tCover cover = program.Cover;
  SetShortString(cover.BookName, CoverNameFromPath(coverPath));
  return PrepareChanges(ReadCoverChanges(*settings.Changes, cover));
}

// The failure's text, with the scratch folder when it could not be removed.
std::string WithoutScratch(std::string text, ScratchFolder& scratch) {
  if (!scratch.Remove())
    text += (text.empty() ? "" : "\n") + std::string("could not remove ") + scratch.Path();
  return text;
}

}  // namespace

void CheckNewCoverPath(const std::string& given, const std::string& appPath, bool replace) {
  const std::string name = CoverNameFromPath(given);
  if (!IsUsableBookName(name) || name.size() > kLongestBookName)
    throw InputError(given + ": the file name gives no usable cover name");
  const fs::path file = CoverFilePath(given);
  std::error_code ec;
  if (fs::is_directory(file, ec)) throw InputError(file.string() + " is a folder");
  // A device or a pipe under the cover's name is not the user's old cover to replace.
  if (fs::exists(file, ec) && !fs::is_regular_file(file, ec))
    throw InputError(file.string() + " is not a regular file");
  const fs::path parent = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (!fs::is_directory(parent, ec))
    throw InputError("no folder " + parent.string() + " for " + given);
  const std::string folder = BookFolder(appPath, name);
  if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
    throw InputError("the book folder " + folder + " is a file");
  if (replace) return;
  const bool fileTaken = fs::exists(fs::symlink_status(file, ec));
  const bool folderTaken = fs::exists(fs::symlink_status(folder, ec));
  if (fileTaken || folderTaken)
    throw InputError(TakenText(file.string(), fileTaken, folder, folderTaken));
}

MadeCover MakeCover(Program& program, const std::string& coverPath,
                    const NewCoverSettings& settings) {
  CheckNewCoverPath(coverPath, program.AppPath, settings.Force);
  MainPictureBitmaps pictures = ReadMainPictures(settings.Pictures);
  std::optional<WrapCut> wrap;
  NewCoverSettings given = settings;
  if (settings.Wrap) {
    wrap = CutWrapPicture(*settings.Wrap);
    given.Pictures[kCoverPicture - 1] = wrap->FrontName;
    given.Pictures[kRootPicture - 1] = wrap->SpineName;
    pictures[kCoverPicture - 1] = wrap->Pieces.Front;
    pictures[kRootPicture - 1] = wrap->Pieces.Spine;
    given.Proportions = WrapProportions(
        settings.Wrap->Layout, settings.Box ? int(ObjectKind::Box) : int(ObjectKind::Book));
  }
  if (settings.Changes) {
    // Refused before anything starts, against a cover as "New..." makes it.
    ResetCoverDefaults(program);
    ChangesFor(program, coverPath, settings);
  }

  // Nothing is drawn: the pictures become files without a GL context.
  const std::unique_ptr<CoverPictures> files = StartWithoutDrawing(program);
  // The program would end here.
  if (program.Log.Failed()) throw Error("Can't write the event log " + program.Log.Path());

  MadeCover made;
  made.CoverFile = CoverFilePath(coverPath);
  made.Folder = BookFolder(program.AppPath, CoverNameFromPath(coverPath));
  // Never books/unnamed, which other runs and the program's own "New..." share.
  ScratchFolder scratch(program.AppPath + "books/", kScratchPrefix);
  try {
    MakeInScratch(program, scratch.Name(), given, pictures);
    if (wrap) AddBackCoverItem(program, *wrap, scratch.Path(), made.Folder);
    if (settings.Changes) {
      // The camera and the window live outside the record until it is saved.
      StoreView(program, program.Cover);
      PreparedChanges changes = ChangesFor(program, coverPath, settings);
      WriteChanges(changes, scratch.Path(), made.Folder,
                   [&program](const std::string& line) { program.LogEvent(line); });
      const std::string scratchName = GetShortString(program.Cover.BookName);
      program.Cover = *changes.Changes.Cover;
      SetShortString(program.Cover.BookName, scratchName);
      RestoreView(program, program.Cover);
      RestoreWindowGeometry(program, program.Cover);
    }
    SaveNewCover(program, coverPath, scratch, settings.Force);
  } catch (const InputError& failure) {
    throw InputError(WithoutScratch(failure.what(), scratch));
  } catch (const std::exception& failure) {
    // Whatever stopped the work, out of memory included, the scratch goes all the same.
    throw Error(WithoutScratch(failure.what(), scratch));
  }
  if (!scratch.Remove()) made.Unrestored.push_back(scratch.Path());
  return made;
}

}  // namespace qe
