#pragma once
// Changes to a cover given as a JSON object of the shape CoverToJson writes, every key optional,
// checked whole before anything is written.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/cover.h"

namespace qe {

// What an item entry asks for besides its fields.
struct ItemWork {
  int Index = 0;            // the item's place before the deletions
  std::string Path;         // "Items[3]", for messages
  std::string PictureFile;  // "Picture": taken as the Edit Item window's "Browse" takes it
  bool Autosize = false;    // the picture's shape sets Width and Height
  bool DrawText = false;    // a text item whose lines or font changed: its picture is drawn anew
  bool WidthGiven = false;  // sizes given keep their values; others follow the picture
  bool HeightGiven = false;
};

struct CoverChanges {
  std::unique_ptr<tCover> Cover;  // the cover with every field changed, items added
  std::vector<ItemWork> Items;    // only the items with work to do
  std::vector<int> Deleted;       // places before the deletions, highest first
  // "Cover", "Root", "Background", "Table": main pictures 1 to 4 by file; empty where not given.
  std::array<std::string, 4> MainPictures;
  bool FieldsChanged = false;  // some field differs from the cover as it was

  bool Empty() const;
};

// Reads the changes against the cover as it stands. A field is written only where its value
// differs, so the cover's own JSON changes nothing, not even bytes the JSON leaves out.
// "BookName" must be the cover's (it follows the file name); "PicturePath" and "Signature" are
// the program's own and taken without effect. Throws
// InputError naming the key's path ("Items[3].Face: must be 0 ... 5") for text that is not a
// JSON object, an unknown key, a wrong type, a value out of range or a string longer than its
// field.
CoverChanges ReadCoverChanges(std::string_view json, const tCover& cover);

}  // namespace qe
