#pragma once
// The Edit Item window's buttons, on its record (Program::EditItem): a chosen picture, the
// rendered text, and the sizes that fit a picture to its face.

#include <optional>
#include <string>

#include "codecs/bitmap.h"
#include "document/cover.h"

namespace qe {

struct Program;

struct ItemExtent {
  double Width = 0;  // half extents, as the item keeps them
  double Height = 0;
};

// The extent that shows a picture of this size undistorted on the face: 1 wide and as high as
// the picture's proportions ask, both divided by the cover's proportions along the face. Nothing
// for an empty picture, an unknown face or a proportion that is not positive.
std::optional<ItemExtent> AutosizeExtent(int pictureWidth, int pictureHeight, int face,
                                         const tCover& cover);

// "Browse" once the picture file was read: the preview takes the picture; with autosize the
// width and height edits take AutosizeExtent; the picture file is remembered, and a picture
// larger than one pixel each way is marked for the next frame to save and load.
void ChooseItemPicture(Program& program, const std::string& file, Bitmap picture, bool autosize);

// "Fit picture": the width, height and angle that cover the face of the record's location; the
// position stays.
void FitItemPicture(Program& program);

// "Apply": the text lines become the picture, drawn with the record's font; the width and height
// edits follow the picture's new size, so a pixel keeps its size on the face.
void ApplyItemText(Program& program);

}  // namespace qe
