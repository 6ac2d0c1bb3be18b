#pragma once
// Drawing the scene headless with the shipped resources loaded as at start-up, under the
// projection and camera the frame sets, and looking at the pixels.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "codecs/bitmap.h"
#include "document/cover_codes.h"
#include "engine/egl_context.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "render/renderer.h"
#include "session/startup_resources.h"
#include "support/gl_feedback.h"
#include "support/test_support.h"

namespace qe::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

inline bool Near(const Rgb& a, const Rgb& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}
std::string ToString(const Rgb& c);

// A point on the frame, pixels from the left and from the top; depth 0 ... 1.
struct WindowPoint {
  double x = 0, y = 0, depth = 0;
};

class SceneTest : public ::testing::Test {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

 protected:
  void SetUp() override;

  // Clears the buffers and sets the projection, the camera transform with the view below and the
  // per-frame GL state and light of a normal frame at time 0. Leaves the camera frame current.
  void BeginFrame();
  // BeginFrame, the scene, and the frame read back.
  Bitmap Render();
  Bitmap ReadFrame() const;

  // Where a point of the camera frame (the object's proportion-scaled frame) lands; needs the
  // camera frame current, as after BeginFrame.
  WindowPoint Project(double x, double y, double z) const;
  static Rgb PixelAt(const Bitmap& frame, double x, double y);
  // The background: a dark blue that neither the table nor white pictures come near.
  static Rgb ClearColour() { return {51, 77, 102}; }

  // Puts a texture made from rgba(x, y) (y = 0 the bottom row) into a slot.
  void SetTexture(int slot, int width, int height,
                  const std::function<std::array<std::uint8_t, 4>(int x, int y)>& rgba);
  void SetSolidTexture(int slot, Rgb colour, int alpha = 255);
  // A picture whose left half is colour `left` and right half `right`.
  void SetSplitTexture(int slot, Rgb left, Rgb right);
  // The slot whose picture shows on the object's front: the BOX's copy of the cover picture, or
  // the book model's cover material.
  int CoverPictureSlot(ObjectKind kind) const;
  // Appends an item with its defaults, the given face, place and half sizes, and a picture.
  tCoverItem& AddItem(Face face, float posX, float posY, float width, float height, Rgb colour);

  // Writes the frame as a PNG into QUIRELLE_SCENE_PICTURES when that variable is set, to look at.
  void Keep(const Bitmap& frame, const std::string& name) const;

  std::unique_ptr<HeadlessContext> context_;
  TempDir dir_;
  RecordingHost host_;
  Program program_{host_, dir_.Folder()};
  tGLScene scene_{program_};
  Renderer renderer_{program_, scene_};
  std::array<std::uint32_t, kSelectBufferWords> selectBuffer_{};

  // The camera: the start view (Spin 180, Zoom 0.5) unless a test turns it.
  double zoom_ = 0.5;
  double panY_ = 0;
  double pitch_ = 0;
  double yaw_ = 0;
  float spin_ = 180;
};

}  // namespace qe::test
