#pragma once
// One frame of the main window, the same for the window and for headless rendering.

namespace qe {

struct Renderer;

// Draws one frame and then serves the requests the tool windows left, in this order: a new
// projection, the automatic window size, a new main picture, an edited item. Draws nothing
// while a cover is being opened. With a high-quality picture pending it makes that picture;
// once it is done, later frames keep showing it.
void PaintFrame(Renderer& renderer);

}  // namespace qe
