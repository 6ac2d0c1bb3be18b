/*
 * Applies a set of cover changes in two phases. PrepareChanges decodes every named main picture
 * and item picture, or draws text items, before anything is written. WriteChanges then saves them
 * into a folder, fixes the sizes that follow a picture and removes deleted items. ApplyChanges
 * runs both against a scratch copy of the book folder, writes the cover file as pending, then
 * swaps the scratch in for the book folder and commits the cover file, putting the old folder back
 * when the commit fails. Where the file system can't exchange two names in one step, plain renames
 * move the old folder aside and the new one in.
 */
#include "session/apply_changes.h"

#include <fcntl.h>
#include <stdio.h>

#include <filesystem>
#include <memory>

#include "app/error.h"
#include "app/file_steps.h"
#include "app/program.h"
#include "codecs/file_io.h"
#include "codecs/picture_file.h"
#include "document/book_folder.h"
#include "document/cover_names.h"
#include "document/cover_reader.h"
#include "document/save_book.h"
#include "document/short_string.h"
#include "session/scratch_folder.h"
#include "textures/edit_item_actions.h"
#include "textures/edit_number.h"
#include "textures/spine_picture.h"
#include "textures/text_picture.h"

namespace qe {

namespace {

namespace fs = std::filesystem;

// Positions in the main picture arrays; kMainPictureKeys names each position for messages, so 1 is
// Root and 2 is Background.
constexpr int kRootIndex = 1;
constexpr int kBackgroundIndex = 2;
constexpr const char* kMainPictureKeys[] = {"Cover", "Root", "Background", "Table"};

// The stored short strings of the lines and the font name are converted before the text is drawn
// into a bitmap.
Bitmap DrawItemText(const tCoverItem& item) {
  std::vector<std::string> lines;
  for (const auto& line : item.TextLines) lines.push_back(GetShortString(line));
  return RenderTextPicture(lines, TextFont{GetShortString(item.FontName), item.FontColor,
                                           item.FontStyle, item.FontSize});
}

// A size as the Edit Item window's edits keep it: four decimals.
float AsEdited(double value) {
  // Formats the value as the edit shows it and reads it back, so 1.23456 becomes 1.2346; if the
  // text won't parse, the plain float is kept.
  return ParseEditNumber(FormatEditNumber(value)).value_or(static_cast<float>(value));
}

// The text's new picture keeps a pixel's size on the face, as "Apply" does.
void FollowTextPicture(tCoverItem& item, const ItemWork& work, const Bitmap& picture,
                       const std::string& oldPicture) {
  Bitmap old;
  try {
    // oldPicture is the item's file in the folder being written; WriteChanges calls this before
    // the new picture is saved over it.
    old = ReadPicture(oldPicture);
  } catch (const PictureError&) {
    return;  // no picture before: the sizes stay as given
  }
  // A zero-sized old picture would give no ratio, so the sizes stay.
  if (old.Width <= 0 || old.Height <= 0) return;
  // Each side not given explicitly scales by new over old pixels: an item 2.0 wide whose picture
  // grows from 100 to 150 pixels becomes 3.0 wide.
  if (!work.WidthGiven) item.Width = AsEdited(double(item.Width) * picture.Width / old.Width);
  if (!work.HeightGiven) item.Height = AsEdited(double(item.Height) * picture.Height / old.Height);
}

// Removes item s by moving every later item down one place, renaming its picture path to the new
// index and copying its picture file down with it.
void DeleteItemAt(tCover& cover, int s, const std::string& folder, const std::string& finalFolder,
                  const LogLine& log) {
  log("Removing item");
  // The count drops first, so c is the new count and the loop's last read is Items[c], the former
  // last item.
  const int c = --cover.ItemCount;
  for (int i = s; i < c; ++i) {
    cover.Items[i] = cover.Items[i + 1];
    // The path names finalFolder, where the pictures will live, while the copies below work inside
    // folder.
    SetShortString(cover.Items[i].PicturePath, ItemPictureFile(finalFolder, i));
    const std::string source = ItemPictureFile(folder, i + 1);
    const std::string target = ItemPictureFile(folder, i);
    log("COPY: " + target);
    std::error_code ec;
    // An item without a picture file must not show the picture of the one it replaces.
    if (!fs::exists(source, ec)) {
      fs::remove(target, ec);
    } else if (!CopyFileOverwriting(source, target)) {
      throw Error("Can't copy " + source);
    }
  }
}

// Copies only the regular files directly inside from, skipping subfolders; a from that is not a
// folder leaves to as it was.
void CopyFolderFiles(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    // Flushed like every written file: the folder becomes the book folder in one move.
    const std::string error =
        CopyFileIfThere(entry.path().string(), (fs::path(to) / entry.path().filename()).string());
    if (!error.empty()) throw Error("Can't copy " + entry.path().string() + ": " + error);
  }
  // A failure recorded in ec while reading the folder's entries is thrown here.
  if (ec) throw Error("Can't read the book folder " + from + ": " + ec.message());
}

}  // namespace

PreparedChanges PrepareChanges(CoverChanges changes) {
  PreparedChanges prepared;
  MainPictureFiles files;
  // The names are copied so that each picture can be read on its own below.
  for (std::size_t n = 0; n < files.size(); ++n) files[n] = changes.MainPictures[n];
  for (std::size_t n = 0; n < files.size(); ++n) {
    if (files[n].empty()) continue;
    // One picture at a time with the others empty, so a failure is reported under its own key.
    MainPictureFiles one;
    one[n] = files[n];
    try {
      prepared.MainPictures[n] = std::move(ReadMainPictures(one)[n]);
    } catch (const InputError& e) {
      // The key leads the reader's message, as in "Background: " followed by the reason.
      throw InputError(std::string(kMainPictureKeys[n]) + ": " + e.what());
    }
  }
  for (const ItemWork& work : changes.Items) {
    const tCoverItem& item = changes.Cover->Items[work.Index];
    // Text items get a freshly drawn picture instead of a file, which keeps ItemPictures one to
    // one with Changes.Items.
    if (work.DrawText) {
      prepared.ItemPictures.push_back(DrawItemText(item));
      continue;
    }
    Bitmap picture;
    try {
      picture = ReadPicture(work.PictureFile);
    } catch (const PictureError& e) {
      throw InputError(work.Path + ".Picture: " + e.what());
    }
    // A picture under 2 pixels on a side is refused here, before anything is written.
    if (picture.Width < 2 || picture.Height < 2)
      throw InputError(work.Path + ".Picture: " + work.PictureFile +
                       ": too small for a texture (at least 2 x 2 pixels)");
    prepared.ItemPictures.push_back(std::move(picture));
  }
  // The changes, and the cover pointer with them, move into the result only once every picture is
  // ready.
  prepared.Changes = std::move(changes);
  return prepared;
}

void WriteChanges(PreparedChanges& prepared, const std::string& folder,
                  const std::string& finalFolder, const LogLine& log) {
  tCover& cover = *prepared.Changes.Cover;
  // A non-zero HQTextureResizing selects the high-quality resize for every picture saved below.
  const bool hq = cover.HQTextureResizing != 0;
  for (std::size_t n = 0; n < prepared.MainPictures.size(); ++n) {
    Bitmap& picture = prepared.MainPictures[n];
    // Width 0 marks a main picture that was not given.
    if (picture.Width == 0) continue;
    // The Root picture passes through SpineAlongItsLength before it is saved.
    if (n == kRootIndex) picture = SpineAlongItsLength(std::move(picture));
    if (n == kBackgroundIndex) {
      // The background's pixel size goes into the cover, where AutosizeClientArea reads it.
      cover.BackPictureWidth = picture.Width;
      cover.BackPictureHeight = picture.Height;
    }
    // Main picture files are numbered from 1, so position 0 is saved as file 1.
    SaveTexturePicture(picture, MainPictureFile(folder, static_cast<int>(n) + 1), hq, "Saving to ",
                       log);
  }
  for (std::size_t k = 0; k < prepared.Changes.Items.size(); ++k) {
    const ItemWork& work = prepared.Changes.Items[k];
    const Bitmap& picture = prepared.ItemPictures[k];
    tCoverItem& item = cover.Items[work.Index];
    const std::string file = ItemPictureFile(folder, work.Index);
    // An empty extent leaves the item's sizes as they are.
    if (work.Autosize) {
      if (const std::optional<ItemExtent> extent =
              AutosizeExtent(picture.Width, picture.Height, item.Face, cover)) {
        item.Width = AsEdited(extent->Width);
        item.Height = AsEdited(extent->Height);
      }
    }
    // Only for text items that existed before, and before the save below overwrites file, whose
    // old picture gives the ratio.
    if (work.DrawText && !work.Added) FollowTextPicture(item, work, picture, file);
    SaveTexturePicture(picture, file, hq, "Saving texture to ", log);
    // The path names finalFolder, since folder is the scratch that replaces it.
    SetShortString(item.PicturePath, ItemPictureFile(finalFolder, work.Index));
  }
  // Deletions run after every picture is saved, in the listed order; each one shifts later indices
  // down, so each entry is taken against the cover as the earlier deletions left it.
  for (const int s : prepared.Changes.Deleted) DeleteItemAt(cover, s, folder, finalFolder, log);
}

AppliedChanges ApplyChanges(Program& program, const std::string& coverPath,
                            std::string_view changesJson) {
  // The cover is read from its file here, not taken from the program's open cover.
  const std::unique_ptr<tCover> cover = ReadCoverFile(coverPath, program.AppPath);
  PreparedChanges prepared = PrepareChanges(ReadCoverChanges(changesJson, *cover));
  AppliedChanges applied;
  applied.CoverFile = CoverFilePath(coverPath);
  // Nothing to change: CoverFile is filled in, Changed stays false and no file is touched.
  if (prepared.Changes.Empty()) return applied;
  applied.Changed = true;

  const LogLine log = [&program](const std::string& line) { program.LogEvent(line); };
  log("Applying changes to " + coverPath);
  const std::string folder = BookFolder(program.AppPath, *cover);
  ScratchFolder scratch(program.AppPath + "books/", ".quirelle-apply-");
  // The book folder's files go into the scratch first and the changes are written over them, so
  // the scratch holds the whole new state.
  CopyFolderFiles(folder, scratch.Path());
  WriteChanges(prepared, scratch.Path(), folder, log);
  tCover& record = *prepared.Changes.Cover;
  // The signature is set before the record's bytes are written.
  SetShortString(record.Signature, kCoverSignature);

  // The cover file is made ready first, so a protected file or a full disk stops the work before
  // the book folder changes.
  PendingFile coverFile;
  // Write stores the record's raw bytes aside; Commit puts them in place later.
  if (const std::string error = coverFile.Write(applied.CoverFile, &record, sizeof record);
      !error.empty())
    throw Error(std::string(kCantSave) + "\n" + applied.CoverFile + ": " + error);

  // From here the book folder and the cover file change together or not at all.
  InterruptsHeld held;
  std::error_code ec;
  // symlink_status counts a link at the folder's name as present without following it.
  const bool hadFolder = fs::exists(fs::symlink_status(folder, ec));
  // Swapped in one step, so a render reading the folder meanwhile finds it there, old or new;
  // the old pictures are then where the scratch was, and go with it.
  if (hadFolder &&
      renameat2(AT_FDCWD, scratch.Path().c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) {
    // After a successful exchange the folder holds the new files and scratch.Path() holds the old
    // ones.
    SyncFolderOf(folder.c_str());
    if (const std::string error = coverFile.Commit(); !error.empty()) {
      std::string text = std::string(kCantSave) + "\n" + applied.CoverFile + ": " + error;
      // Exchanging again restores the old folder; if that fails the scratch is kept so the new
      // files are not removed with it.
      if (renameat2(AT_FDCWD, scratch.Path().c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) !=
          0) {
        scratch.Kept();
        text += "\ncould not put back " + folder + " (it is in " + scratch.Path() + ")";
      }
      throw Error(text);
    }
    // Old pictures that can't be removed are reported as leftovers, not as a failure.
    if (!scratch.Remove()) applied.Unrestored.push_back(scratch.Path());
    log("Saved " + applied.CoverFile);
    return applied;
  }

  // A file system that can't swap: the old folder steps aside for the new one.
  const std::string old = scratch.Path() + ".old";
  // The old folder moves aside under the scratch's name with ".old" appended.
  if (hadFolder) {
    fs::rename(folder, old, ec);
    if (ec) throw Error(std::string(kCantSave) + "\n" + folder + ": " + ec.message());
  }
  fs::rename(scratch.Path(), folder, ec);
  if (ec) {
    const std::string why = ec.message();
    // Tries to move the old folder back, and a failure there is listed in Unrestored.
    if (hadFolder) fs::rename(old, folder, ec);
    if (ec) applied.Unrestored.push_back(folder);
    throw Error(std::string(kCantSave) + "\n" + folder + ": " + why);
  }
  // The scratch's path is now the book folder, so it is marked Kept.
  scratch.Kept();
  SyncFolderOf(folder.c_str());
  if (const std::string error = coverFile.Commit(); !error.empty()) {
    // The commit failed: the new folder is removed and the old one renamed back in its place.
    fs::remove_all(folder, ec);
    if (hadFolder) fs::rename(old, folder, ec);
    std::string text = std::string(kCantSave) + "\n" + applied.CoverFile + ": " + error;
    if (ec) text += "\ncould not put back " + folder + " (it is in " + old + ")";
    throw Error(text);
  }
  if (hadFolder) {
    fs::remove_all(old, ec);
    // An old folder that can't be removed is listed as a leftover; the apply still succeeds.
    if (ec) applied.Unrestored.push_back(old);
  }
  log("Saved " + applied.CoverFile);
  return applied;
}

}  // namespace qe
