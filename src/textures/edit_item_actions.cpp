/*
 * The Edit Item buttons work on Program::EditItem. They write sizes through WriteItemEdit, raise
 * the PictureChanged and ApplyPending flags that the next frame acts on, and finally tell the host
 * the record changed.
 */
#include "textures/edit_item_actions.h"

#include <cmath>

#include "app/program.h"
#include "document/cover_codes.h"
#include "textures/edit_item_window.h"
#include "textures/edit_number.h"
#include "textures/store_edited_item.h"
#include "textures/text_picture.h"

namespace qe {

namespace {

// Edit4 or Edit5 times a factor; a text that is no number, or a factor that is none, stays.
void ScaleEdit(Program& program, ItemControl edit, const std::string& text, double factor) {
  const std::optional<float> value = ParseEditNumber(text);
  // Both a text that does not parse and an infinite or NaN factor leave the edit as it is, without
  // any error.
  if (!value || !std::isfinite(factor)) return;
  WriteItemEdit(program, edit, *value * factor);
}

}  // namespace

std::optional<ItemExtent> AutosizeExtent(int pictureWidth, int pictureHeight, int face,
                                         const tCover& cover) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || !IsFace(face)) return std::nullopt;
  // The face's own axes: x and y of the face frame run along these proportions.
  float across = cover.SizeX;
  float up = cover.SizeY;
  // Front and back run along SizeX and SizeY, the side faces along SizeY and SizeZ, and top and
  // bottom along SizeX and SizeZ.
  if (face == int(Face::Left) || face == int(Face::Right)) {
    across = cover.SizeY;
    up = cover.SizeZ;
  } else if (face == int(Face::Top) || face == int(Face::Bottom)) {
    up = cover.SizeZ;
  }
  // Written as !(x > 0), so a NaN proportion is refused as well.
  if (!(across > 0) || !(up > 0)) return std::nullopt;
  // On the front of a cover with SizeX 1 and SizeY 1.5, a 400 x 600 picture gives width 1 / 1 = 1
  // and height 600 / 400 / 1.5 = 1.
  return ItemExtent{1.0 / across, double(pictureHeight) / pictureWidth / up};
}

void ChooseItemPicture(Program& program, const std::string& file, Bitmap picture, bool autosize) {
  EditItemRecord& record = program.EditItem;
  // The size is read before the picture is moved into the record.
  const int width = picture.Width;
  const int height = picture.Height;
  record.Picture = std::move(picture);
  if (autosize) {
    if (const std::optional<ItemExtent> extent =
            AutosizeExtent(width, height, record.Location, program.Cover)) {
      WriteItemEdit(program, ItemControl::Edit4, extent->Width);
      WriteItemEdit(program, ItemControl::Edit5, extent->Height);
    }
  }
  record.PictureFile = file;
  // An empty or one-pixel picture is still kept as the file, but nothing is marked for the frame.
  if (width > 1 && height > 1) {
    program.Flags.PictureChanged = true;
    program.Flags.ApplyPending = true;
  }
  program.host.EditItemChanged();
}

void FitItemPicture(Program& program) {
  struct Fit {
    double Width, Height, Angle;
  };
  // Any location other than the four named below, front and back included, keeps these values.
  Fit fit{2, 2.5, 0};  // front and back
  switch (static_cast<Face>(program.EditItem.Location)) {
    case Face::Left:
      fit = {0.5, 2.5, 90};
      break;
    case Face::Right:
      fit = {0.5, 2.5, 270};
      break;
    case Face::Top:
    case Face::Bottom:
      fit = {2, 0.5, 0};
      break;
    default:
      break;
  }
  WriteItemEdit(program, ItemControl::Edit4, fit.Width);
  WriteItemEdit(program, ItemControl::Edit5, fit.Height);
  WriteItemEdit(program, ItemControl::Edit6, fit.Angle);
  program.Flags.ApplyPending = true;
}

void ApplyItemText(Program& program) {
  EditItemRecord& record = program.EditItem;
  // The old size is taken before the text replaces the picture, so each factor is new over old.
  // For example, 200 growing to 300 pixels turns a width of 0.5 into 0.75.
  const int oldWidth = record.Picture.Width;
  const int oldHeight = record.Picture.Height;
  const TextFont font{record.FontName, record.FontColor, record.FontStyle, record.FontSize};
  record.Picture = RenderTextPicture(record.MemoLines, font);
  // With no earlier picture there is no ratio, and the edits stay as typed.
  if (oldWidth > 0 && oldHeight > 0) {
    // Copies, so the texts being scaled do not change under the writes that follow.
    const std::string width = record.Edit4;
    const std::string height = record.Edit5;
    ScaleEdit(program, ItemControl::Edit4, width, double(record.Picture.Width) / oldWidth);
    ScaleEdit(program, ItemControl::Edit5, height, double(record.Picture.Height) / oldHeight);
  }
  record.PictureFile = kTextPicture;
  // Unlike a chosen picture, rendered text always marks the picture changed, whatever its size.
  program.Flags.PictureChanged = true;
  program.Flags.ApplyPending = true;
  program.host.EditItemChanged();
}

}  // namespace qe
