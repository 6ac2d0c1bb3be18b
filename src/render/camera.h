#pragma once
// The projection of the main window and the camera transform of the scene.

namespace qe {

struct Renderer;

// Viewport over the client area, perspective projection from the camera's field of view and
// planes, modelview at the frame's base (0, 0, -9); asks for a repaint. A client area of height
// 0 (a minimized window) is treated as one pixel high.
void FormResize(Renderer& renderer);

// Multiplies the current modelview by zoom, pan, pitch, yaw, spin, roll and the proportions.
void CameraTransform(Renderer& renderer);

}  // namespace qe
