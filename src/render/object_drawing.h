#pragma once
// The object with everything on it: the BOX or the BOOK, the items on its faces, the chrome
// shell and the selected item's handles.

namespace qe {

struct Renderer;

void DrawObjectAndItems(Renderer& renderer);

}  // namespace qe
