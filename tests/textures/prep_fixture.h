#pragma once
// A program with its scene on a headless GL context, in a fresh program folder that holds the
// book folder of a new cover, with the event log captured, and the texture of a slot read back.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/error.h"
#include "app/program.h"
#include "codecs/bitmap.h"
#include "codecs/jpeg.h"
#include "document/book_folder.h"
#include "document/cover_defaults.h"
#include "engine/egl_context.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "engine/texture_conversion.h"
#include "support/test_support.h"

namespace qe::test {

struct SlotPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgba;  // level 0 as GL holds it, row 0 the picture's bottom row
};

// A picture whose every pixel differs from its neighbours, so a wrong copy or mode shows.
inline Bitmap Gradient(int width, int height, int seed = 0) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = b.Row(y) + 3 * x;
      p[0] = static_cast<std::uint8_t>((x * 255) / std::max(width - 1, 1));
      p[1] = static_cast<std::uint8_t>((y * 255) / std::max(height - 1, 1));
      p[2] = static_cast<std::uint8_t>((x * 7 + y * 13 + seed * 40) & 0xff);
    }
  return b;
}

class PrepFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(context = HeadlessContext::Create(64, 64));
    std::filesystem::create_directory(dir.Path() / "books");
    ResetCoverDefaults(program);
    log.clear();
  }

  std::string Folder() const { return BookFolder(program.AppPath, program.Cover); }
  void MakeFolder() const { std::filesystem::create_directories(Folder()); }

  SlotPicture Slot(int slot) {
    SlotPicture picture;
    TKGLTextureObject* object = scene.Texture(slot);
    if (object == nullptr) return picture;
    object->Bind();
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &picture.Width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &picture.Height);
    picture.Rgba.resize(static_cast<std::size_t>(picture.Width) * picture.Height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!picture.Rgba.empty())
      glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.Rgba.data());
    object->Unbind();
    return picture;
  }

  // The slot holds the picture of the JPEG file converted with the mode, texel for texel.
  ::testing::AssertionResult SlotHolds(int slot, const std::string& file, int mode) {
    const Bitmap picture = ReadJpeg(file);
    const SlotPicture texture = Slot(slot);
    if (texture.Width != picture.Width || texture.Height != picture.Height)
      return ::testing::AssertionFailure()
             << "slot " << slot << " is " << texture.Width << "x" << texture.Height << ", " << file
             << " is " << picture.Width << "x" << picture.Height;
    if (texture.Rgba != ConvertPicture(picture, mode))
      return ::testing::AssertionFailure()
             << "slot " << slot << " does not hold " << file << " in mode " << mode;
    return ::testing::AssertionSuccess();
  }

  // Everything logged since the mark.
  std::vector<std::string> LogSince(std::size_t mark) const {
    return {log.begin() + static_cast<std::ptrdiff_t>(mark), log.end()};
  }

  // The context outlives the scene, whose textures are deleted on it.
  std::unique_ptr<HeadlessContext> context;
  TempDir dir;
  RecordingHost host;
  Program program{host, dir.Folder()};
  tGLScene scene{program};
  std::vector<std::string>& log = host.Logged;
};

}  // namespace qe::test
