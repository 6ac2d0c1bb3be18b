#pragma once
// What the Edit Item window holds for the item it shows, as the frame reads it back into the
// item. The window fills it; headless runs and tests fill it directly.

#include <cstdint>
#include <string>
#include <vector>

#include "codecs/bitmap.h"
#include "document/cover.h"

namespace qe {

struct EditItemRecord {
  int EditedIndex = 0;      // the item shown and written back to
  bool Filled = false;      // an item has been shown at all; until then nothing is written back
  bool Filling = false;     // being filled from an item: changes are not edits
  bool Syncing = false;     // an edit is moving its track bar: bar changes are not edits
  std::string PictureFile;  // the chosen picture, or "text" after a text was rendered

  std::string Edit1 = "Unnamed item";  // "Name"
  std::string Edit2 = "0";             // "X:"
  std::string Edit3 = "0";             // "Y:"
  std::string Edit4 = "0";             // "Width:"
  std::string Edit5 = "0";             // "Height:"
  std::string Edit6 = "0";             // "In degrees (360 - max) :"
  int Type = 0;                        // "Type": 0 Image, 1 Text
  int Location = 0;                    // "Location": 0 Front ... 5 Bottom
  int Method = 0;                      // "Method"
  int Alpha = 0;                       // "Alpha"
  std::vector<std::string> MemoLines;  // the text panel's lines

  // The font dialog's font.
  std::string FontName = "Arial";
  TColor FontColor = 0xFFFFFF;
  std::uint8_t FontStyle = 0;
  std::int32_t FontSize = 26;

  Bitmap Picture;  // the preview `Im`: the chosen picture or the rendered text

  // The track bars beside Edit2 ... Edit6: PosX * 20 + 50, PosY * 20 + 50, Width * 40,
  // Height * 40 (0 ... 100) and Angle (0 ... 360).
  int TrackBar[5] = {50, 50, 40, 40, 0};
};

}  // namespace qe
