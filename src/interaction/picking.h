#pragma once
// What lies under the pointer: the pick names of a selection frame, and the depth of the last
// frame unprojected into the selected item's plane.

#include <cstdint>
#include <functional>
#include <span>

namespace qe {

struct Renderer;

struct Point3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

// Draws one frame in selection mode through drawFrame (the front end's normal frame, which must
// not show it), with a 4 x 4 pixel pick region centred on the pointer, and returns the number of
// hit records left in selectBuffer (the buffer given to the GL at start-up). Sets the normal
// projection again afterwards.
int PickAt(Renderer& renderer, int x, int y, const std::function<void()>& drawFrame);

// The name of hit record i (from 1): every record is name count, minimum and maximum depth,
// name.
std::uint32_t HitName(std::span<const std::uint32_t> selectBuffer, int i);

// The viewport and matrices that take a point of an item's own frame to the window.
struct FrameMatrices {
  int Viewport[4] = {0, 0, 0, 0};
  double Modelview[16] = {};
  double Projection[16] = {};
};

// The matrices of the camera and, for an item (an index outside the items: none), its face
// alone or its whole transform, from the frame's base.
FrameMatrices ItemFrameMatrices(Renderer& renderer, int item, bool faceOnly);

// The point under the pointer on the frame last drawn, in the selected item's frame: its face
// alone for Move and Rotate, its whole transform for Scale (the object's frame without a
// selected item, or while the item has no picture). Reads the depth of the framebuffer bound for
// reading.
Point3 UnprojectAt(Renderer& renderer, int x, int y);

}  // namespace qe
