/*
 * Keeps the Edit Item window's record (Program::EditItem) in step with the cover's items.
 * FillItemWindow copies item i into the record as text. ItemWindowChanged turns an edited number
 * into its track bar position and marks the record pending. ItemTrackBarChanged turns the five
 * bars back into edit text. The record's Filling and Syncing flags stop each direction from
 * re-entering the other while it writes, and BarFor and the divisions in ItemTrackBarChanged apply
 * the same scales and offsets in opposite directions.
 */
#include "textures/edit_item_window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/error.h"
#include "app/host.h"
#include "app/program.h"
#include "codecs/picture_file.h"
#include "document/short_string.h"
#include "textures/edit_number.h"

namespace qe {

namespace {

constexpr int kTextLineCount = 11;

// Gives the text of one of the five numeric edits, or nullptr for any other control, which
// WriteItemEdit uses to ignore it.
std::string* EditText(EditItemRecord& record, ItemControl edit) {
  switch (edit) {
    case ItemControl::Edit2:
      return &record.Edit2;
    case ItemControl::Edit3:
      return &record.Edit3;
    case ItemControl::Edit4:
      return &record.Edit4;
    case ItemControl::Edit5:
      return &record.Edit5;
    case ItemControl::Edit6:
      return &record.Edit6;
    default:
      return nullptr;
  }
}

// The bar beside an edit: its index, the value's scale and offset, and the bar's maximum.
struct BarRule {
  int Bar;
  double Scale;
  double Offset;
  int Maximum;
};

// For example, Edit2 at 0.75 maps to 0.75 * 20 + 50 = 65 on bar 0, and ItemTrackBarChanged turns
// 65 back into (65 - 50) / 20 = 0.75.
std::optional<BarRule> BarFor(ItemControl edit) {
  switch (edit) {
    case ItemControl::Edit2:
      return BarRule{0, 20, 50, 100};
    case ItemControl::Edit3:
      return BarRule{1, 20, 50, 100};
    case ItemControl::Edit4:
      return BarRule{2, 40, 0, 100};
    case ItemControl::Edit5:
      return BarRule{3, 40, 0, 100};
    case ItemControl::Edit6:
      return BarRule{4, 1, 0, 360};
    default:
      return std::nullopt;
  }
}

Bitmap ReadPreview(const std::string& file) {
  try {
    return ReadPicture(file);
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

void FillItemWindow(Program& program, int i) {
  if (i < 0 || i >= kMaxItems) return;
  EditItemRecord& record = program.EditItem;
  const tCoverItem& item = program.Cover.Items[i];
  // Raised first so that ItemWindowChanged returns at once while the record is being written,
  // instead of marking it pending.
  record.Filling = true;
  record.Edit1 = GetShortString(item.ItemName);
  record.Type = item.ItemKind;
  record.Location = item.Face;
  record.Edit2 = FormatEditNumber(item.PosX);
  record.Edit3 = FormatEditNumber(item.PosY);
  record.Edit4 = FormatEditNumber(item.Width);
  record.Edit5 = FormatEditNumber(item.Height);
  record.Edit6 = FormatEditNumber(item.Angle);
  record.Method = item.Method;
  record.Alpha = item.AlphaMode;
  record.PictureFile = GetShortString(item.PicturePath);
  record.FontName = GetShortString(item.FontName);
  record.FontColor = item.FontColor;
  record.FontStyle = item.FontStyle;
  record.FontSize = item.FontSize;

  // Lines up to the last one that holds text; two empty ones when none does.
  int last = 1;
  for (int j = 0; j < kTextLineCount; ++j)
    if (!GetShortString(item.TextLines[j]).empty()) last = j;
  record.MemoLines.clear();
  for (int j = 0; j <= last; ++j) record.MemoLines.push_back(GetShortString(item.TextLines[j]));

  // A picture that can't be read shows as no picture rather than ending the fill half done.
  const std::string empty = program.AppPath + "empty.jpg";
  record.Picture = ReadPreview(record.PictureFile.empty() ? empty : record.PictureFile);
  if (record.Picture.Empty() && !record.PictureFile.empty()) record.Picture = ReadPreview(empty);

  // Cleared so that a freshly filled record is not taken for an edit waiting to be applied.
  program.Flags.ApplyPending = false;
  record.EditedIndex = i;
  record.Filled = true;
  record.Filling = false;
  program.host.EditItemChanged();
}

void ItemWindowChanged(Program& program, ItemControl source) {
  EditItemRecord& record = program.EditItem;
  if (record.Filling) return;
  if (source == ItemControl::Method) program.Flags.PictureChanged = true;
  if (const std::optional<BarRule> rule = BarFor(source)) {
    record.Syncing = true;
    // A text that does not parse leaves the bar where it was; EditText cannot be null here because
    // BarFor has rules only for Edit2 to Edit6.
    if (const std::optional<float> value = ParseEditNumber(*EditText(record, source))) {
      // Rounds to the nearest integer under the default rounding mode, then holds the result to
      // 0..Maximum: an angle of 400 sets bar 4 to 360, and a width of 3 gives 120, which sets bar
      // 2 to 100.
      const double position = std::nearbyint(*value * rule->Scale + rule->Offset);
      record.TrackBar[rule->Bar] =
          static_cast<int>(std::clamp(position, 0.0, static_cast<double>(rule->Maximum)));
    }
    record.Syncing = false;
  }
  program.Flags.ApplyPending = true;
}

void ItemTrackBarChanged(Program& program) {
  EditItemRecord& record = program.EditItem;
  if (record.Syncing) return;
  // Read all bars first: writing an edit moves its own bar back onto the value it shows.
  const int* bars = record.TrackBar;
  const double values[] = {(bars[0] - 50) / 20.0, (bars[1] - 50) / 20.0, bars[2] / 40.0,
                           bars[3] / 40.0, double(bars[4])};
  const ItemControl edits[] = {ItemControl::Edit2, ItemControl::Edit3, ItemControl::Edit4,
                               ItemControl::Edit5, ItemControl::Edit6};
  for (std::size_t k = 0; k < std::size(edits); ++k) {
    *EditText(record, edits[k]) = FormatEditNumber(values[k]);
    ItemWindowChanged(program, edits[k]);
  }
  program.host.EditItemChanged();
}

void WriteItemEdit(Program& program, ItemControl edit, double value) {
  std::string* text = EditText(program.EditItem, edit);
  if (text == nullptr) return;
  *text = FormatEditNumber(value);
  ItemWindowChanged(program, edit);
  program.host.EditItemChanged();
}

}  // namespace qe
