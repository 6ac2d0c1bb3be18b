#pragma once
// Everything inside the camera transform: the table with the reflection, the shadow, the object,
// its items, the chrome shell and the selection handles.

namespace qe {

struct Renderer;

// The four passes: lower table, reflection, upper table, shadow, then object and items.
void DrawScene(Renderer& renderer);

}  // namespace qe
