#pragma once
// The selected item's frame and animated handles, drawn in the item's own frame: a highlight, a
// red outline, arrows for the current tool and, for dragging tools, an invisible plane that gives
// the mouse a depth to unproject.

namespace qe {

struct Renderer;

// Expects the item transform to be applied and the tool not to be Camera.
void DrawSelection(Renderer& renderer, int item);

}  // namespace qe
