#pragma once
// "Export..." at a size of the user's, with smooth edges or a transparent background: the frame
// the main window shows, drawn again off-screen and held still.

#include "codecs/bitmap.h"
#include "codecs/rgba_png.h"

namespace qe {

struct Renderer;

struct ExportLook {
  int Width = 0;  // the picture's size
  int Height = 0;
  int Smoothing = 1;  // drawn that many times larger and reduced; 1 draws it as it is
  bool Transparent = false;
};

// The export as it always was: the frame as shown, at the client size.
bool IsPlainExport(const ExportLook& look, int clientWidth, int clientHeight);

struct ExportDrawing {
  Bitmap Picture;     // without Transparent
  RgbaBitmap Cutout;  // with Transparent
};

// Draws the frame as the window shows it, at look's size (times its smoothing, then reduced with
// Lanczos3), into an off-screen buffer of the current GL context: the rotation doesn't move and
// every drawing starts from the same random state; a transparent one is drawn over black and
// over white without the background picture. The client size, the projection, the camera, the
// rotation, the frame counter and the cover's fields are put back afterwards, and a finished
// high-quality picture is made again at the client size. Throws InputError when a side would pass
// 8192, Error when the buffer can't be made.
ExportDrawing DrawExportPicture(Renderer& renderer, const ExportLook& look);

}  // namespace qe
