#pragma once
// The static background picture behind the scene.

namespace qe {

struct Renderer;

// With "Draw static background picture" on, and unless a finished high-quality picture is
// shown: the picture of the background slot, unlit, on a quad 7 units high each side of the axis
// and as wide as the client area's aspect asks, 19 units in front of the eye, which fills the
// window at the default field of view. Expects the modelview at the frame's base.
void DrawBackgroundPicture(Renderer& renderer);

}  // namespace qe
