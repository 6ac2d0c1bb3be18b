/*
 * A fixture that draws the scene headless and inspects the pixels. SetUp makes the GL context,
 * copies the shipped files into the test's folder and loads the start-up resources. BeginFrame
 * sets the projection, the camera matrices and the per-frame state; Render adds the scene and the
 * read-back. Project needs BeginFrame's modelview still current, and PixelAt reads a frame it
 * produced. The texture helpers and AddItem fill scene slots directly, bypassing picture loading.
 */
#include "scene_fixture.h"

#include <GL/glu.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/shipped_resources.h"
#include "codecs/picture_file.h"
#include "document/cover_defaults.h"
#include "render/draw_scene.h"
#include "render/readback.h"

namespace qe::test {

std::string ToString(const Rgb& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

void SceneTest::SetUp() {
  // The context comes first, so the GL calls made while loading resources have one to work on.
  ASSERT_NO_THROW(context_ = HeadlessContext::Create(kWidth, kHeight));
  // The program folder is a copy, so the event log lands in the test's own folder.
  for (const char* name : kShippedFiles) {
    std::filesystem::copy_file(BuildFolder() + name, dir_.Path() / name);
  }
  LoadStartupResources(renderer_, selectBuffer_);
  // Any message the host recorded while loading fails the setup.
  ASSERT_TRUE(host_.Messages.empty()) << host_.Messages.front();
}

void SceneTest::BeginFrame() {
  const tCover& cover = program_.Cover;
  glViewport(0, 0, kWidth, kHeight);
  const Rgb clear = ClearColour();
  glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(40, static_cast<double>(kWidth) / kHeight, 1, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Matrices act on vertices in reverse order: the object is scaled by its proportions, spun,
  // yawed, pitched, panned, zoomed, then pushed 9 units away from the eye. Because the proportion
  // scale comes last, Project takes points in the proportion-scaled frame.
  glTranslatef(0, 0, -9);
  glScaled(zoom_, zoom_, zoom_);
  glTranslated(0, panY_, 0);
  glRotated(pitch_, 1, 0, 0);
  glRotated(yaw_, 0, 1, 0);
  glRotatef(spin_, 0, 1, 0);
  glScalef(cover.SizeX, cover.SizeY, cover.SizeZ);

  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, 1);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);  // an alpha level of 1
  scene_.SetLighting(renderer_.Settings.Light);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  scene_.SetBlendFunc(renderer_.Settings.BlendSource, renderer_.Settings.BlendDestination);
  // The circling light at time 0.
  scene_.SetLightPosition(-4, 0.3f, -8);
}

Bitmap SceneTest::Render() {
  BeginFrame();
  DrawScene(renderer_);
  return ReadFrame();
}

Bitmap SceneTest::ReadFrame() const {
  glFinish();
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
  // RGBA rows are 4 bytes per pixel, so an alignment of 4 adds no padding: 320 pixels give
  // 1280-byte rows, matching the vector's size.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return BitmapFromReadback(pixels.data(), kWidth, kHeight, ReadbackFormat::Rgba,
                            ReadbackRowStride(kWidth, ReadbackFormat::Rgba));
}

WindowPoint SceneTest::Project(double x, double y, double z) const {
  GLdouble modelview[16], projection[16];
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  GLdouble wx = 0, wy = 0, wz = 0;
  gluProject(x, y, z, modelview, projection, viewport, &wx, &wy, &wz);
  // GL window y counts up from the bottom; a wy of 40 becomes 240 - 40 = 200 pixels from the top.
  return {wx, kHeight - wy, wz};
}

Rgb SceneTest::PixelAt(const Bitmap& frame, double x, double y) {
  // Coordinates are truncated, so (10.9, 3.2) reads column 10, row 3.
  const int column = static_cast<int>(x);
  const int row = static_cast<int>(y);
  EXPECT_TRUE(column >= 0 && column < frame.Width && row >= 0 && row < frame.Height)
      << "(" << x << ", " << y << ") is outside the frame";
  // The expectation above has already failed the test here; an all-zero colour is returned rather
  // than reading outside the bitmap.
  if (column < 0 || column >= frame.Width || row < 0 || row >= frame.Height) return {};
  const std::uint8_t* p = frame.Row(row) + 3 * column;
  return {p[0], p[1], p[2]};
}

void SceneTest::SetTexture(int slot, int width, int height,
                           const std::function<std::array<std::uint8_t, 4>(int x, int y)>& rgba) {
  // A new texture object replaces whatever the slot held, and Prepare runs only after every pixel
  // is written.
  scene_.Textures[slot] = std::make_unique<TKGLTextureObject>();
  TCGTexture& texture = scene_.Textures[slot]->Texture;
  texture.SetWidth(width);
  texture.SetHeight(height);
  for (int y = 0; y < texture.Height; ++y) {
    for (int x = 0; x < texture.Width; ++x) {
      const std::array<std::uint8_t, 4> c = rgba(x, y);
      std::memcpy(texture.PixelAddress(x, y), c.data(), 4);
    }
  }
  scene_.Textures[slot]->Prepare();
}

void SceneTest::SetSolidTexture(int slot, Rgb colour, int alpha) {
  SetTexture(slot, 4, 4, [&](int, int) {
    return std::array<std::uint8_t, 4>{
        static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g),
        static_cast<std::uint8_t>(colour.b), static_cast<std::uint8_t>(alpha)};
  });
}

void SceneTest::SetSplitTexture(int slot, Rgb left, Rgb right) {
  // Of the 16 columns, 0 to 7 take the left colour and 8 to 15 the right, all fully opaque.
  SetTexture(slot, 16, 16, [&](int x, int) {
    const Rgb& c = x < 8 ? left : right;
    return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(c.r),
                                       static_cast<std::uint8_t>(c.g),
                                       static_cast<std::uint8_t>(c.b), 255};
  });
}

int SceneTest::CoverPictureSlot(ObjectKind kind) const {
  // A BOX shows its cover through a fixed copy slot; a book through whatever slot its model's
  // cover material names, and at() throws if that material is absent.
  if (kind == ObjectKind::Box) return kCoverCopySlot;
  return scene_.Models[kBookModel].Materials.at(kCoverMaterial).TextureSlot;
}

tCoverItem& SceneTest::AddItem(Face face, float posX, float posY, float width, float height,
                               Rgb colour) {
  // The index is taken before the count grows, so the new item's picture goes into ItemSlot of the
  // old count.
  const int i = program_.Cover.ItemCount++;
  tCoverItem& item = program_.Cover.Items[i];
  SetItemDefaults(item);
  item.Face = int(face);
  item.PosX = posX;
  item.PosY = posY;
  item.Width = width;
  item.Height = height;
  SetSolidTexture(ItemSlot(i), colour);
  return item;
}

void SceneTest::Keep(const Bitmap& frame, const std::string& name) const {
  const char* folder = std::getenv("QUIRELLE_SCENE_PICTURES");
  // With the variable unset or empty, nothing is written.
  if (folder != nullptr && *folder != '\0') {
    WritePicture(std::string(folder) + "/" + name + ".png", frame, PictureType::Png);
  }
}

}  // namespace qe::test
