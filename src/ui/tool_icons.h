#pragma once
// The pictures of the View Control window's tool buttons, drawn from vector sources so that they
// stay sharp at any display scale.

#include <wx/bmpbndl.h>

namespace qe {

// Camera, Select, Move, Scale and Rotate, then the six preset views: the front cover, the spine,
// the spine of the book lying on its side, and three three-quarter views (from above with the fore
// edge showing, at eye level with the spine showing, from above with the spine showing).
inline constexpr int kToolIconCount = 11;

// The SVG text of each picture, in button order (compiled in from src/ui/icons).
extern const char* const kToolIconSvg[kToolIconCount];

// The picture of the button at index, 32 x 32 unless asked for another size; an empty bundle for
// an index that names no button.
wxBitmapBundle ToolIcon(int index);

}  // namespace qe
