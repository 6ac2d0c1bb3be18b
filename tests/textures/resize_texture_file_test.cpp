/*
 * Tests two functions. ResizeTextureFile reads a JPEG, resizes it with the simple or the high
 * quality method, logs the method line and a "Saving to" line, and writes the result back to the
 * same path. SaveTexturePicture logs the prefix it is given, writes the bitmap and resizes it only
 * when needed. Recorder gathers the log lines so each test can compare the exact sequence.
 */
#include "textures/resize_texture_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "codecs/jpeg.h"
#include "support/test_support.h"

namespace qe {
namespace {

// A smooth picture, so a JPEG round trip keeps its colours close.
Bitmap Gradient(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = b.Row(y) + 3 * x;
      // Red grows to the right and green downwards, while blue stays at 90; the orientation checks
      // rely on this.
      p[0] = static_cast<std::uint8_t>(255 * x / width);
      p[1] = static_cast<std::uint8_t>(255 * y / height);
      p[2] = 90;
    }
  }
  return b;
}

struct Recorder {
  std::vector<std::string> lines;
  // The returned logger holds a pointer to this Recorder, so it must outlive every call that logs.
  LogLine Log() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
};

TEST(ResizeTextureFile, ResizesInPlaceWithTheMethodsLogLines) {
  struct Case {
    int width, height;
    bool hq;
    std::string method;
    int toWidth, toHeight;
  };
  // Each case pairs a source size and method with the size the file comes out at: 1000x600 becomes
  // 1024x1024, 280x40 becomes 256x64, and 128x128 with high quality becomes 256x256.
  const Case cases[] = {
      {1000, 600, false, "Simple resizing ", 1024, 1024},
      {1000, 600, true, "Lanzoch resizing ", 1024, 1024},
      {128, 128, true, "Lanzoch resizing ", 256, 256},
      {280, 40, false, "Simple resizing ", 256, 64},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string path = dir.Folder() + "main1.jpg";
    WriteJpeg(path, Gradient(c.width, c.height));
    Recorder log;
    ResizeTextureFile(path, c.hq, log.Log());
    const std::vector<std::string> expected = {
        c.method + path + " to " + std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight),
        "Saving to " + path};
    EXPECT_EQ(log.lines, expected);
    const Bitmap result = ReadJpeg(path);
    EXPECT_EQ(result.Width, c.toWidth);
    EXPECT_EQ(result.Height, c.toHeight);
    // Not mirrored: red still grows to the right, green downwards.
    EXPECT_LT(result.Row(0)[0], result.Row(0)[3 * (c.toWidth - 1)]);
    EXPECT_LT(result.Row(0)[1], result.Row(c.toHeight - 1)[1]);
    // After resizing and a JPEG round trip, blue at the centre stays within 4 of 90.
    EXPECT_NEAR(result.Row(c.toHeight / 2)[3 * (c.toWidth / 2) + 2], 90, 4);
  }
}

TEST(ResizeTextureFile, FourThousandByThreeThousandBecomes1024Square) {
  test::TempDir dir;
  const std::string path = dir.Folder() + "photo.jpg";
  WriteJpeg(path, Gradient(4000, 3000), 90);
  Recorder log;
  ResizeTextureFile(path, true, log.Log());
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], "Lanzoch resizing " + path + " to 1024x1024");
  const Bitmap result = ReadJpeg(path);
  EXPECT_EQ(result.Width, 1024);
  EXPECT_EQ(result.Height, 1024);
}

TEST(ResizeTextureFile, UnreadableFileIsAnErrorAndStaysAsItWas) {
  test::TempDir dir;
  const std::string path = dir.Folder() + "broken.jpg";
  test::WriteFile(path, "not a picture");
  Recorder log;
  // A file that is not a picture throws, is left unchanged and logs nothing. A missing file throws
  // and is not created.
  EXPECT_THROW(ResizeTextureFile(path, true, log.Log()), PictureError);
  EXPECT_EQ(test::ReadFile(path), "not a picture");
  EXPECT_TRUE(log.lines.empty());
  EXPECT_THROW(ResizeTextureFile(dir.Folder() + "missing.jpg", false, log.Log()), PictureError);
  EXPECT_FALSE(std::filesystem::exists(dir.Folder() + "missing.jpg"));
}

TEST(SaveTexturePicture, WritesTextureSizesAsTheyAreAndResizesTheRest) {
  struct Case {
    int width, height;
    bool hq;
    std::vector<std::string> lines;  // after the saving line; PATH stands for the file
    int toWidth, toHeight;
  };
  // Without high quality, 512x512 and 128x128 are written as they are. The same 128x128 with high
  // quality is resized to 256x256.
  const Case cases[] = {
      {512, 512, false, {}, 512, 512},
      {128, 128, false, {}, 128, 128},
      {128, 128, true, {"Lanzoch resizing PATH to 256x256", "Saving to PATH"}, 256, 256},
      {1000, 600, false, {"Simple resizing PATH to 1024x1024", "Saving to PATH"}, 1024, 1024},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string path = dir.Folder() + "3.jpg";
    Recorder log;
    SaveTexturePicture(Gradient(c.width, c.height), path, c.hq, "Saving texture to ", log.Log());
    std::vector<std::string> expected = {"Saving texture to " + path};
    for (std::string line : c.lines) {
      // Puts the real path in place of the PATH marker.
      expected.push_back(line.replace(line.find("PATH"), 4, path));
    }
    EXPECT_EQ(log.lines, expected) << c.width << "x" << c.height;
    const Bitmap result = ReadJpeg(path);
    EXPECT_EQ(result.Width, c.toWidth);
    EXPECT_EQ(result.Height, c.toHeight);
  }
}

TEST(SaveTexturePicture, EmptyPictureIsRefusedWithoutAFile) {
  test::TempDir dir;
  const std::string path = dir.Folder() + "4.jpg";
  Recorder log;
  // An empty bitmap throws before any file is created.
  EXPECT_THROW(SaveTexturePicture(Bitmap(), path, false, "Saving texture to ", log.Log()),
               PictureError);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace qe
