/*
 * Tests picture file handling: choosing a format from a file name's last extension, writing that
 * format, reading by the bytes inside whatever the name says, and refusing bad input with a
 * PictureError that names the path. Most tests write the 16x16 Quarters bitmap into a TempDir.
 * They then read the bytes back with ReadFile, or rewrite them damaged with test::WriteFile.
 * Refusal tests record the folder before and after reading, to show that a failed read leaves
 * every file as it was.
 */
#include "codecs/picture_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "codecs/jpeg.h"
#include "codecs/png.h"
#include "support/test_support.h"

namespace qe {
namespace {

using test::ReadFile;
using test::TempDir;

// Flat colour areas survive JPEG at quality 100 within a step or two.
Bitmap Quarters() {
  // Each row holds 3 bytes per pixel, so pixel x starts at byte 3 * x of Row(y). Red is full in
  // the left half, green in the top half and blue a constant 64, giving four flat 8x8 blocks.
  Bitmap b(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      std::uint8_t* p = b.Row(y) + 3 * x;
      p[0] = x < 8 ? 255 : 0;
      p[1] = y < 8 ? 255 : 0;
      p[2] = 64;
    }
  }
  return b;
}

TEST(PictureFile, TypeComesFromTheExtensionInAnyCase) {
  struct Case {
    const char* name;
    std::optional<PictureType> type;
  };
  const Case cases[] = {
      {"a.jpg", PictureType::Jpeg},    {"a.JPG", PictureType::Jpeg},
      {"a.jpeg", PictureType::Jpeg},   {"a.Jpeg", PictureType::Jpeg},
      {"a.png", PictureType::Png},     {"a.PNG", PictureType::Png},
      {"a.bmp", PictureType::Bmp},     {"a.bmp.jpg", PictureType::Jpeg},
      {"a.gif", std::nullopt},         {"a", std::nullopt},
      {"dir.png/a", std::nullopt},     {"a.jpg.txt", std::nullopt},
      {"/x/y/.png", PictureType::Png}, {"a.", std::nullopt},
  };
  // Only the last extension decides, in any letter case. "a.bmp.jpg" is JPEG and "a.jpg.txt" is
  // none, a dot in a folder name counts for nothing, a bare ".png" file name still counts, and an
  // empty extension after the final dot gives no type.
  for (const Case& c : cases) EXPECT_EQ(PictureTypeForName(c.name), c.type) << c.name;
}

TEST(PictureFile, WritesTheKindTheNameAsksFor) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string magic;
  };
  const Case cases[] = {
      {"a.jpg", "\xFF\xD8\xFF"},
      {"a.JPEG", "\xFF\xD8\xFF"},
      {"a.png", "\x89PNG\r\n\x1A\n"},
      {"a.Bmp", "BM"},
  };
  for (const Case& c : cases) {
    // This WritePicture takes the kind from the name, so each file's first bytes must match the
    // signature for its extension.
    WritePicture(dir.Folder() + c.name, Quarters());
    EXPECT_EQ(ReadFile(dir.Path() / c.name).substr(0, c.magic.size()), c.magic) << c.name;
  }
  // An extension with no type is refused before anything is created, as the next line checks.
  EXPECT_THROW(WritePicture(dir.Folder() + "a.gif", Quarters()), PictureError);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "a.gif"));
}

TEST(PictureFile, JpegIsBaselineAtFullQuality) {
  TempDir dir;
  const std::string path = dir.Folder() + "q.jpg";
  WritePicture(path, Quarters(), PictureType::Jpeg);
  const std::string bytes = ReadFile(path);
  // Start of frame: baseline (C0), never progressive (C2).
  EXPECT_NE(bytes.find("\xFF\xC0"), std::string::npos);
  EXPECT_EQ(bytes.find("\xFF\xC2"), std::string::npos);
  // Quality 100 makes every quantisation step 1.
  const std::size_t dqt = bytes.find("\xFF\xDB");
  ASSERT_NE(dqt, std::string::npos);
  // A DQT segment starts with the two marker bytes, a two-byte length and one precision-and-table
  // byte, so the 64 entries begin five bytes after the marker. Only the first table found is
  // checked.
  for (int i = 0; i < 64; ++i) EXPECT_EQ(bytes[dqt + 5 + i], 1) << i;
}

TEST(PictureFile, ReadsByContentNotByName) {
  TempDir dir;
  const Bitmap original = Quarters();
  // Each file carries the other kind's extension, so ReadPicture must go by content. The PNG comes
  // back exact and the JPEG within 2 per sample.
  WritePng(dir.Folder() + "png_named.jpg", original);
  WriteJpeg(dir.Folder() + "jpeg_named.png", original);

  EXPECT_EQ(ReadPicture(dir.Folder() + "png_named.jpg").Pixels, original.Pixels);
  const Bitmap jpeg = ReadPicture(dir.Folder() + "jpeg_named.png");
  ASSERT_EQ(jpeg.Pixels.size(), original.Pixels.size());
  for (std::size_t i = 0; i < jpeg.Pixels.size(); ++i) {
    EXPECT_NEAR(jpeg.Pixels[i], original.Pixels[i], 2) << i;
  }
}

TEST(PictureFile, UnreadableFilesNameTheFileAndChangeNothing) {
  TempDir dir;
  WritePicture(dir.Folder() + "a.bmp", Quarters());
  WritePicture(dir.Folder() + "whole.jpg", Quarters());
  WritePicture(dir.Folder() + "whole.png", Quarters());
  const std::string jpeg = ReadFile(dir.Path() / "whole.jpg");
  std::string png = ReadFile(dir.Path() / "whole.png");
  // IDAT's type fills the four bytes from the match, so +6 is the third data byte; flipping one
  // bit there leaves the stored CRC wrong.
  png[png.find("IDAT") + 6] ^= 0x10;  // picture data changed, checksum not
  // Cut to half its length, so the JPEG ends partway through.
  test::WriteFile(dir.Path() / "truncated.jpg", jpeg.substr(0, jpeg.size() / 2));
  test::WriteFile(dir.Path() / "bad_crc.png", png);
  test::WriteFile(dir.Path() / "short.jpg", "\xFF\xD8");
  test::WriteFile(dir.Path() / "text.png", "hello");
  // Every file is recorded with its bytes, so that any write, truncation or deletion during the
  // failed reads shows in the comparison at the end.
  std::map<std::string, std::string> before;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    before[entry.path().string()] = ReadFile(entry.path());
  }

  // missing.jpg never exists, so opening fails as well. Every case must throw a PictureError whose
  // text holds the full path.
  for (const char* name :
       {"a.bmp", "truncated.jpg", "bad_crc.png", "short.jpg", "text.png", "missing.jpg"}) {
    const std::string path = dir.Folder() + name;
    try {
      ReadPicture(path);
      ADD_FAILURE() << name << " was accepted";
    } catch (const PictureError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  std::map<std::string, std::string> after;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    after[entry.path().string()] = ReadFile(entry.path());
  }
  EXPECT_EQ(after, before);
}

TEST(PictureFile, OnlyRegularFilesOfBoundedSizeAreRead) {
  TempDir dir;
  // A named pipe. A reader that opened it to read could wait forever for a writer, so each reader
  // must refuse it by its file type.
  ASSERT_EQ(mkfifo((dir.Folder() + "pipe.jpg").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.Path() / "folder.png");
  {
    test::WriteFile(dir.Path() / "huge.png", "\x89PNG\r\n\x1a\n");
    // 900 << 20 is 943,718,400 bytes, and resize_file makes them holes rather than written data.
    // Only the PNG signature is real, so the refusal has to come from the file's size, which is
    // above the limit in the message.
    std::filesystem::resize_file(dir.Path() / "huge.png", std::uintmax_t{900} << 20);  // holes
  }
  const struct {
    const char* name;
    std::string message;
  } cases[] = {
      {"pipe.jpg", "Can't read " + dir.Folder() + "pipe.jpg: is not a regular file"},
      {"folder.png", "Can't read " + dir.Folder() + "folder.png: is a folder"},
      {"huge.png", "Picture too large: " + dir.Folder() + "huge.png (a file of more than 801 MB)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every reader of picture files, not one of them waiting on the pipe.
    for (const auto& read : {ReadPicture, ReadJpeg, ReadPng}) {
      try {
        read(dir.Folder() + c.name);
        ADD_FAILURE() << "accepted";
      } catch (const PictureError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
      }
    }
  }
}

TEST(PictureFile, HeaderClaimingAHugePictureIsRefusedBeforeAllocating) {
  TempDir dir;
  WritePicture(dir.Folder() + "small.jpg", Quarters());
  std::string jpeg = ReadFile(dir.Path() / "small.jpg");
  const std::size_t sof = jpeg.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  // A baseline SOF segment holds the marker, a two-byte length and one precision byte, then height
  // at +5 and width at +7, big-endian. With FF and DC each side becomes 0xFFDC, 65500, so the
  // header alone claims 65500 x 65500.
  jpeg[sof + 5] = jpeg[sof + 7] = '\xFF';  // height and width 0xFFxx
  jpeg[sof + 6] = jpeg[sof + 8] = '\xDC';
  test::WriteFile(dir.Path() / "huge.jpg", jpeg);
  try {
    ReadPicture(dir.Folder() + "huge.jpg");
    ADD_FAILURE() << "accepted";
  } catch (const PictureError& e) {
    EXPECT_NE(std::string(e.what()).find("Picture too large"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace qe
