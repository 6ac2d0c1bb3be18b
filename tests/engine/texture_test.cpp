/*
 * Loads JPEG files written into a temporary folder through tGLScene and reads the uploaded GL
 * texture back. The checks cover row order, power-of-two sides, area averaging of oversized
 * pictures, conversion modes, EXIF rotation of CMYK pictures, failure messages and progress, the
 * FailedLoads record, the slot range and release of GL names. ReadTexture binds an object, queries
 * one mip level's size and copies its RGBA texels into a TexImage. TexImage indexes them from the
 * texture's first row, which is the picture's bottom. Colours pass through lossy JPEG, so
 * ExpectNear allows a margin.
 */
#include "engine/texture.h"

#include <gtest/gtest.h>

#include <array>

#include "app/program.h"
#include "codecs/jpeg.h"
#include "codecs/jpeg_fixtures.h"
#include "engine/scene.h"
#include "gl_test_support.h"
#include "kgl_fixture.h"
#include "support/test_support.h"

namespace qe {
namespace {

using Rgb = std::array<int, 3>;

// A picture in four coloured quarters.
Bitmap Quarters(int width, int height, Rgb topLeft, Rgb topRight, Rgb bottomLeft, Rgb bottomRight) {
  // Rows before height / 2 form the top half and columns before width / 2 the left; an odd side
  // gives the extra line to the bottom or right half.
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb& c = y < height / 2 ? (x < width / 2 ? topLeft : topRight)
                                    : (x < width / 2 ? bottomLeft : bottomRight);
      for (int k = 0; k < 3; ++k) b.Row(y)[3 * x + k] = static_cast<std::uint8_t>(c[k]);
    }
  }
  return b;
}

struct TexImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  std::array<int, 4> At(int x, int row) const {
    // Texels are tightly packed RGBA, row-major from the texture's first row.
    const std::size_t i = (static_cast<std::size_t>(row) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

TexImage ReadTexture(TKGLTextureObject& object, int level = 0) {
  object.Bind();
  TexImage image;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &image.width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &image.height);
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  // Pack alignment 1 makes GL write rows without padding, as At assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // An empty texture has no image to copy, so the read is skipped and the width stays 0.
  if (!image.rgba.empty()) {
    glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  }
  object.Unbind();
  return image;
}

// Each channel, alpha included, may be up to 6 off, to allow for JPEG loss.
void ExpectNear(const std::array<int, 4>& actual, Rgb expected, int alpha) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(actual[k], expected[k], 6) << "component " << k;
  EXPECT_NEAR(actual[3], alpha, 6) << "alpha";
}

class TextureTest : public test::GLTest {
 protected:
  test::TempDir dir_;
  test::RecordingHost host_;
  Program program_{host_, dir_.Folder()};
};

constexpr Rgb kRed{250, 0, 0}, kGreen{0, 250, 0}, kBlue{0, 0, 250}, kWhite{250, 250, 250};

TEST_F(TextureTest, PictureIsStoredBottomRowFirstAndTheBufferReleased) {
  WriteJpeg(dir_.Folder() + "quarters.jpg", Quarters(256, 256, kRed, kGreen, kBlue, kWhite));
  tGLScene scene(program_);
  scene.LoadTexture(20, "quarters.jpg");  // lower-case extension
  EXPECT_TRUE(host_.Messages.empty());
  TKGLTextureObject* object = scene.Texture(20);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Texture.Width, 256);
  EXPECT_EQ(object->Texture.Height, 256);
  EXPECT_EQ(object->Texture.Count(), 1);

  const TexImage image = ReadTexture(*object);
  ASSERT_EQ(image.width, 256);
  ASSERT_EQ(image.height, 256);
  // The picture's bottom-left quarter, blue, lands at low texture rows.
  ExpectNear(image.At(10, 10), kBlue, 255);  // texture row 0 is the picture's bottom
  ExpectNear(image.At(245, 10), kWhite, 255);
  ExpectNear(image.At(10, 245), kRed, 255);
  ExpectNear(image.At(245, 245), kGreen, 255);

  // Mipmapped, trilinear, repeating; texturing left on and nothing bound.
  object->Bind();
  GLint minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0, level1 = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
  // A level 1 that is 128 wide shows the mipmap chain was built from the 256 base.
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &level1);
  EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);
  EXPECT_EQ(magFilter, GL_LINEAR);
  EXPECT_EQ(wrapS, GL_REPEAT);
  EXPECT_EQ(wrapT, GL_REPEAT);
  EXPECT_EQ(level1, 128);
  object->Unbind();
  // The load leaves texturing enabled.
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(TextureTest, OtherSidesAreScaledUpToPowersOfTwo) {
  WriteJpeg(dir_.Folder() + "odd.JPG", Quarters(300, 100, kRed, kGreen, kBlue, kWhite));
  tGLScene scene(program_);
  // Mode 3 sets alpha to (r + g + b) / 3 rounded down: 250 / 3 = 83 for a pure colour, 750 / 3 =
  // 250 for white. The upper-case extension is accepted.
  scene.LoadConvertedTexture(21, "odd.JPG", 3);
  EXPECT_TRUE(host_.Messages.empty());
  const TexImage image = ReadTexture(*scene.Texture(21));
  // 300 × 100 becomes 512 × 128. The picture is stretched over the whole texture rather than
  // padded, so each quarter still fills its corner.
  ASSERT_EQ(image.width, 512);
  ASSERT_EQ(image.height, 128);
  // The picture fills the whole texture, each quarter where it belongs.
  ExpectNear(image.At(20, 10), kBlue, 83);
  ExpectNear(image.At(490, 10), kWhite, 250);
  ExpectNear(image.At(20, 117), kRed, 83);
  ExpectNear(image.At(490, 117), kGreen, 83);
}

TEST_F(TextureTest, LargePicturesAreAveragedDownToTheLargestSide) {
  // 4096 wide: the left half fine black and blue stripes, the right half red; 300 high.
  Bitmap picture(4096, 300);
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 4096; ++x) {
      std::uint8_t* p = picture.Row(y) + 3 * x;
      // Columns from 2048 on are red; the left half alternates blue and black, one column each.
      if (x >= 2048)
        p[0] = 250;
      else if (x % 2 == 0)
        p[2] = 250;
    }
  }
  WriteJpeg(dir_.Folder() + "wide.jpg", picture);
  tGLScene scene(program_);
  scene.LoadTexture(22, "wide.jpg");
  EXPECT_TRUE(host_.Messages.empty());
  const TexImage image = ReadTexture(*scene.Texture(22));
  // The long side is averaged down to kLargestTextureSide, while the height of 300 still rounds up
  // to 512.
  ASSERT_EQ(image.width, kLargestTextureSide);
  ASSERT_EQ(image.height, 512);  // the short side still grows to its power of two
  // The stripes average to half blue, not to one stripe's colour.
  for (const int x : {10, 300, 500}) ExpectNear(image.At(x, 200), {0, 0, 125}, 255);
  ExpectNear(image.At(800, 200), kRed, 255);
}

TEST_F(TextureTest, ConvertedModesReachTheTexture) {
  WriteJpeg(dir_.Folder() + "white.jpg", Quarters(16, 16, kWhite, kWhite, kWhite, kWhite));
  tGLScene scene(program_);
  // Mode 8 fades alpha outward from the centre and mode 9 draws a ring. Texel (8, 7) is picture
  // row 8, column 8, the centre of a 16 × 16 picture, where the fade is 255 and the ring 127.
  // Texel (0, 15) is the top-left corner, where the ring is 0.
  scene.LoadConvertedTexture(13, "white.jpg", 8);
  scene.LoadConvertedTexture(14, "white.jpg", 9);
  EXPECT_EQ(ReadTexture(*scene.Texture(13)).At(8, 7)[3], 255);
  EXPECT_EQ(ReadTexture(*scene.Texture(14)).At(8, 7)[3], 127);
  EXPECT_EQ(ReadTexture(*scene.Texture(14)).At(0, 15)[3], 0);
}

TEST_F(TextureTest, PrintPicturesTakenOnTheirSideLoadAsTheyAreShown) {
  // Adobe YCCK, 32 x 16 as stored: red ink on the left half, cyan on the right; the EXIF block
  // asks for a quarter turn clockwise, which puts the left half on top.
  std::vector<std::uint8_t> inks;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      const std::array<std::uint8_t, 4> ink = x < 16 ? std::array<std::uint8_t, 4>{0, 255, 255, 0}
                                                     : std::array<std::uint8_t, 4>{255, 0, 0, 0};
      inks.insert(inks.end(), ink.begin(), ink.end());
    }
  }
  const std::string exif =
      test::ExifSegment(test::TiffBlock(false, {{test::kOrientationTag, test::kTiffShort, 1, 6}}));
  test::WriteFile(dir_.Path() / "print.jpg",
                  test::InsertAfterStart(
                      test::EncodeCmykJpeg(32, 16, inks, test::CmykStorage::AdobeYcck), exif));
  tGLScene scene(program_);
  // A mode of −1 loads through the plain path and 5 through conversion; both paths must apply the
  // rotation.
  for (const int mode : {-1, 5}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    mode < 0 ? scene.LoadTexture(40, "print.jpg")
             : scene.LoadConvertedTexture(40, "print.jpg", mode);
    EXPECT_TRUE(host_.Messages.empty());
    const TexImage image = ReadTexture(*scene.Texture(40));
    // Turned a quarter, 32 × 16 becomes 16 × 32, and the former left half, now on top, sits in the
    // high texture rows.
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 32);
    ExpectNear(image.At(8, 28), Rgb{255, 0, 0}, 255);  // top rows
    ExpectNear(image.At(8, 3), Rgb{0, 255, 255}, 255);
    // Released so the next mode loads into an empty slot.
    scene.ReleaseTexture(40);
  }
}

TEST_F(TextureTest, FailuresShowTheirMessageAndLeaveAnEmptyTexture) {
  test::WriteFile(dir_.Path() / "broken.jpg", "not a picture");
  test::WriteFile(dir_.Path() / "cut.jpg", "\xFF\xD8\xFF\xE0");
  test::WriteFile(dir_.Path() / "picture.png", "whatever");
  struct Case {
    const char* file;
    int mode;             // -1: LoadTexture
    std::string message;  // empty: none
  };
  const std::string folder = dir_.Folder();
  // Unreadable files give "Unable to load texture" on the plain path and in mode 0, but the
  // bracketed message in modes 3 and 8. A .png name is skipped with no message.
  const Case cases[] = {
      {"missing.jpg", -1, "Unable to load texture: " + folder + "missing.jpg"},
      {"missing.jpg", 0, "Unable to load texture: " + folder + "missing.jpg"},
      {"missing.jpg", 3, "Error during loading texture [2]. " + folder + "missing.jpg"},
      {"broken.jpg", -1, "Unable to load texture: " + folder + "broken.jpg"},
      {"cut.jpg", 8, "Error during loading texture [2]. " + folder + "cut.jpg"},
      {"picture.png", -1, ""},
      {"picture.png", 5, ""},
  };
  Program program(host_, folder);
  tGLScene scene(program);
  // Progress is shown so that each load's step is counted.
  scene.ShowProgress(10, "");
  int steps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " mode " + std::to_string(c.mode));
    host_.Messages.clear();
    // Released first, so each case starts from an empty slot.
    scene.ReleaseTexture(30);
    c.mode < 0 ? scene.LoadTexture(30, c.file) : scene.LoadConvertedTexture(30, c.file, c.mode);
    EXPECT_EQ(host_.Messages,
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    // Whatever the failure, the slot holds a texture object with no image, and each attempt
    // advances progress by one step.
    ASSERT_NE(scene.Texture(30), nullptr);
    EXPECT_EQ(scene.Texture(30)->Texture.Width, 0);
    EXPECT_EQ(ReadTexture(*scene.Texture(30)).width, 0);
    EXPECT_EQ(host_.ProgressSteps, ++steps);
  }
}

// What the scene lacks for drawing: each file whose load failed once, the earliest first, as
// long as a slot still waits for it. The windows see every failure as it happens.
TEST_F(TextureTest, FailedLoadsAreWhatTheSceneStillLacks) {
  const std::string folder = dir_.Folder();
  WriteJpeg(folder + "good.jpg", Quarters(8, 8, kRed, kRed, kRed, kRed));
  test::WriteFile(dir_.Path() / "bad.kgl", "not a model");
  tGLScene scene(program_);
  // Gathers the file names from FailedLoads, in its order.
  const auto files = [&scene] {
    std::vector<std::string> names;
    for (const LoadFailure& failure : scene.FailedLoads()) names.push_back(failure.File);
    return names;
  };
  // missing.jpg fails for slots 30 and 31 but is listed once. Slot 1001 is outside the table, so
  // good.jpg is listed even though it reads.
  scene.LoadConvertedTexture(30, "missing.jpg", 3);
  scene.LoadTexture(31, "missing.jpg");
  scene.LoadTexture(32, "gone.jpg");
  scene.LoadModel(0, "nomodel.kgl");
  scene.LoadModel(1, "bad.kgl");
  scene.LoadTexture(1001, "good.jpg");  // no such slot: the picture can never be drawn
  // Each of the six failed calls shows one message.
  EXPECT_EQ(host_.Messages.size(), 6u);
  EXPECT_EQ(files(), (std::vector<std::string>{folder + "missing.jpg", folder + "gone.jpg",
                                               folder + "nomodel.kgl", folder + "bad.kgl",
                                               folder + "good.jpg"}));
  const std::vector<LoadFailure> failed = scene.FailedLoads();
  // The first entry keeps the message of its first failure, the converted load, and Report carries
  // the system's reason.
  EXPECT_EQ(failed[0].Message, "Error during loading texture [2]. " + folder + "missing.jpg");
  EXPECT_EQ(failed[0].Report, "Can't read " + folder + "missing.jpg: No such file or directory");
  EXPECT_EQ(failed[2].Report, "Can't read " + folder + "nomodel.kgl: No such file or directory");
  EXPECT_EQ(failed[3].Report.rfind("Can't read " + folder + "bad.kgl: not a sound KGL model (", 0),
            0u)
      << failed[3].Report;

  // Slot 31 still waits for missing.jpg; then it is released. gone.jpg's slot takes another
  // picture, and the models arrive.
  scene.LoadTexture(30, "good.jpg");
  EXPECT_EQ(files().front(), folder + "missing.jpg");
  scene.ReleaseTexture(31);
  scene.LoadTexture(32, "good.jpg");
  // test::Strip(1).Bytes() gives a model that loads, so both model slots are filled and their
  // entries are dropped.
  test::WriteFile(dir_.Path() / "nomodel.kgl", test::Strip(1).Bytes());
  scene.LoadModel(0, "nomodel.kgl");
  scene.LoadModel(1, "nomodel.kgl");
  // Only good.jpg for slot 1001 remains, and no later load can satisfy it.
  EXPECT_EQ(files(), std::vector<std::string>{folder + "good.jpg"});
  // A model that fails again is lacking again, though the slot keeps the one it had.
  scene.LoadModel(1, "bad.kgl");
  EXPECT_EQ(files(), (std::vector<std::string>{folder + "good.jpg", folder + "bad.kgl"}));
}

TEST_F(TextureTest, SlotsOutsideTheTableAreRefused) {
  WriteJpeg(dir_.Folder() + "a.jpg", Quarters(8, 8, kRed, kRed, kRed, kRed));
  tGLScene scene(program_);
  // Slots −1, 1001 and 5000 get the plain failure message and no object, while 1000 is accepted.
  for (const int slot : {-1, 1001, 5000}) {
    host_.Messages.clear();
    scene.LoadTexture(slot, "a.jpg");
    EXPECT_EQ(host_.Messages,
              std::vector<std::string>{"Unable to load texture: " + dir_.Folder() + "a.jpg"});
    EXPECT_EQ(scene.Texture(slot), nullptr);
  }
  scene.LoadTexture(1000, "a.jpg");
  ASSERT_NE(scene.Texture(1000), nullptr);
  EXPECT_EQ(scene.Texture(1000)->Texture.Width, 8);
}

TEST_F(TextureTest, LoadingASlotAgainReleasesTheOldTexture) {
  WriteJpeg(dir_.Folder() + "a.jpg", Quarters(8, 8, kRed, kRed, kRed, kRed));
  // Held in a unique_ptr so the scene can be destroyed mid-test while the context is still
  // current.
  auto scene = std::make_unique<tGLScene>(program_);
  scene->LoadTexture(5, "a.jpg");
  const GLuint first = scene->Texture(5)->GLName;
  ASSERT_TRUE(glIsTexture(first));
  // Reloading deletes the first GL name before the slot takes a new one.
  scene->LoadTexture(5, "a.jpg");
  const GLuint second = scene->Texture(5)->GLName;
  EXPECT_FALSE(glIsTexture(first));
  EXPECT_TRUE(glIsTexture(second));
  // Destroying the scene deletes the GL names it still holds.
  scene.reset();
  EXPECT_FALSE(glIsTexture(second));
}

TEST(TCGTexture, SidesRoundUpToPowersOfTwo) {
  const std::pair<int, int> cases[] = {{300, 512}, {0, 1}, {1, 1}, {64, 64}, {65, 128}};
  for (const auto& [in, out] : cases) {
    TCGTexture texture;
    // SetWidth rounds up to a power of two, with 0 going to 1. Count() stays 0 until SetHeight
    // gives the rows, then equals the product of the sides.
    texture.SetWidth(in);
    EXPECT_EQ(texture.Width, out) << in;
    EXPECT_EQ(texture.Count(), 0);  // no rows yet
    texture.SetHeight(in);
    EXPECT_EQ(texture.Height, out) << in;
    EXPECT_EQ(texture.Count(), out * out);
  }
  TCGTexture texture;
  texture.SetWidth(4);
  texture.SetHeight(2);
  // PixelAddress is (x + y × Width) × 4 bytes from the start of Data: (3 + 1 × 4) × 4 = 28 on a
  // 4-wide texture.
  EXPECT_EQ(texture.PixelAddress(3, 1) - texture.Data.data(), (3 + 1 * 4) * 4);
}

}  // namespace
}  // namespace qe
