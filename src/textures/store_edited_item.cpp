/*
 * Copies the Edit Item window's record into the item table and, when the picture changed, stores
 * that picture. StoreEditedItem checks the index first. It then writes the fields through
 * StoreFields and StoreNumbers, tells the host of the name and clears ApplyPending. Next,
 * StorePicture prepares the book folder, writes the texture JPEG and loads it into the scene.
 * PictureChanged is cleared only after all of that returns. Last, the frame period restarts from
 * the host's ticks when that hook is set.
 */
#include "textures/store_edited_item.h"

#include <algorithm>
#include <optional>

#include "app/error.h"
#include "app/host.h"
#include "app/program.h"
#include "document/book_folder.h"
#include "document/short_string.h"
#include "textures/book_folder_prep.h"
#include "textures/edit_number.h"
#include "textures/load_item_texture.h"
#include "textures/resize_texture_file.h"

namespace qe {

namespace {

// Memo lines past this count are dropped.
constexpr std::size_t kTextLineCount = 11;

// The numbers are read in window order; the first that does not parse leaves its field and the
// later ones as they were.
void StoreNumbers(const EditItemRecord& edit, tCoverItem& item) {
  // Edit2 to Edit6 feed PosX, PosY, Width, Height and Angle. Example: when Edit4 does not parse,
  // PosX and PosY take their new values, and Width, Height and Angle keep their old ones.
  const std::string* texts[] = {&edit.Edit2, &edit.Edit3, &edit.Edit4, &edit.Edit5, &edit.Edit6};
  // Copied out and back: the record is packed, so its fields can't be pointed at.
  float values[] = {item.PosX, item.PosY, item.Width, item.Height, item.Angle};
  for (std::size_t k = 0; k < std::size(texts); ++k) {
    const std::optional<float> value = ParseEditNumber(*texts[k]);
    if (!value) break;
    values[k] = *value;
  }
  item.PosX = values[0];
  item.PosY = values[1];
  item.Width = values[2];
  item.Height = values[3];
  item.Angle = values[4];
}

void StoreFields(const EditItemRecord& edit, const std::string& folder, int i, tCoverItem& item) {
  SetShortString(item.ItemName, edit.Edit1);
  item.ItemKind = edit.Type;
  item.Face = edit.Location;
  StoreNumbers(edit, item);
  SetShortString(item.PicturePath,
                 edit.PictureFile == kTextPicture ? ItemPictureFile(folder, i) : edit.PictureFile);
  // All lines are blanked first, so lines left from a longer earlier text do not stay behind.
  for (auto& line : item.TextLines) SetShortString(line, "");
  const std::size_t lines = std::min(edit.MemoLines.size(), kTextLineCount);
  for (std::size_t j = 0; j < lines; ++j) SetShortString(item.TextLines[j], edit.MemoLines[j]);
  item.Method = edit.Method;
  item.AlphaMode = edit.Alpha;
  SetShortString(item.FontName, edit.FontName);
  item.FontColor = edit.FontColor;
  item.FontStyle = edit.FontStyle;
  item.FontSize = edit.FontSize;
}

void StorePicture(Program& program, tGLScene& scene, int i, const PreparationHooks& hooks) {
  AnnouncePreparation(program);
  const std::string folder = EnsureBookFolder(program);
  // The high quality flag comes from the cover, and the resize log lines go to the program's event
  // log.
  SaveTexturePicture(program.EditItem.Picture, ItemPictureFile(folder, i),
                     program.Cover.HQTextureResizing != 0, "Saving texture to ",
                     [&program](const std::string& line) { program.LogEvent(line); });
  LoadItemTexture(program, scene, i, hooks);
  // A throw from saving or loading leaves this flag set.
  program.Flags.PictureChanged = false;
}

}  // namespace

void StoreEditedItem(Program& program, tGLScene& scene, const PreparationHooks& hooks) {
  const int i = program.EditItem.EditedIndex;
  // Checked before anything is written, so a bad index leaves the item table unchanged.
  if (i < 0 || i >= kMaxItems) throw Error("No item " + std::to_string(i));
  // Only the folder's path is needed for the fields; EnsureBookFolder is called only in
  // StorePicture.
  StoreFields(program.EditItem, BookFolder(program.AppPath, program.Cover), i,
              program.Cover.Items[i]);
  program.host.ItemRenamed(i);
  // Cleared before the picture is stored, so the request is dropped even when storing the picture
  // throws.
  program.Flags.ApplyPending = false;
  if (program.Flags.PictureChanged) StorePicture(program, scene, i, hooks);
  // Reached only when nothing above threw.
  if (hooks.RestartFramePeriod) hooks.RestartFramePeriod(program.host.Ticks());
}

}  // namespace qe
