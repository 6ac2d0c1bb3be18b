/*
 * Checks picture export. The file name comes from the chosen name and the filter, and the filter
 * alone decides the kind of file written. The log line comes before the frame is taken, and a
 * failure is reported without touching files already there. The dialog's filter position maps to a
 * filter, and the program folder maps to an export folder. The fixture builds a Program over a
 * recording host and a temporary folder, and each export gets a function that returns the frame to
 * write.
 */
#include "output/export_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/program.h"
#include "codecs/jpeg.h"
#include "support/test_support.h"

namespace qe {
namespace {

using test::ReadFile;
using test::RecordingHost;
using test::TempDir;

// An existing extension counts whatever its case, as with "cover.JPG". It must be the filter's own
// extension, so "cover.jpeg" still gets ".jpg" and "cover.jpg" under the Bitmap filter gets
// ".bmp".
TEST(ExportFileName, AppendsTheFilterExtensionUnlessTheNameHasIt) {
  struct Case {
    const char* chosen;
    ExportFilter filter;
    const char* written;
  };
  const Case cases[] = {
      {"cover", ExportFilter::Jpeg, "cover.jpg"},
      {"cover.JPG", ExportFilter::Jpeg, "cover.JPG"},
      {"cover.jpg", ExportFilter::Jpeg, "cover.jpg"},
      {"cover.bmp", ExportFilter::Jpeg, "cover.bmp.jpg"},
      {"cover.jpeg", ExportFilter::Jpeg, "cover.jpeg.jpg"},
      {"/home/u/a.jpg.old/cover", ExportFilter::Jpeg, "/home/u/a.jpg.old/cover"},
      {"cover", ExportFilter::Bitmap, "cover.bmp"},
      {"cover.Bmp", ExportFilter::Bitmap, "cover.Bmp"},
      {"cover.jpg", ExportFilter::Bitmap, "cover.jpg.bmp"},
      {"cover", ExportFilter::Png, "cover.png"},
      {"cover.PNG", ExportFilter::Png, "cover.PNG"},
      {"cover.jpg", ExportFilter::Png, "cover.jpg.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExportFileName(c.chosen, c.filter), c.written) << c.chosen;
  }
}

class ExportPictureTest : public ::testing::Test {
 protected:
  // The members are declared dir, host, program, so both dir and host exist by the time program is
  // built from them here.
  ExportPictureTest() : program(host, dir.Folder()) {}

  static Bitmap Frame() {
    Bitmap b(5, 3);
    // A plain 5 by 3 frame in which every byte is 128.
    b.Pixels.assign(b.Pixels.size(), 128);
    return b;
  }

  // The message part of each log line, after the time stamp.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    // Each log line has a time stamp, then three spaces, then the message, so the text after the
    // first three spaces is the message.
    for (const std::string& line : lines) out.push_back(line.substr(line.find("   ") + 3));
    return out;
  }

  TempDir dir;
  RecordingHost host;
  Program program;
  // A reference into the host's record, so the tests read the log lines the host collected
  // directly.
  std::vector<std::string>& lines = host.LogLines;
};

// Each name ends in another kind's extension, so the filter's extension is always appended and the
// file's first bytes must still match the filter.
TEST_F(ExportPictureTest, TheFilterChoosesTheKindWhateverTheName) {
  const std::string jpeg = ExportPicture(program, dir.Folder() + "cover.bmp", ExportFilter::Jpeg,
                                         [] { return Frame(); });
  EXPECT_EQ(jpeg, dir.Folder() + "cover.bmp.jpg");
  // A JPEG file starts with the bytes FF D8, and reading it back checks that the 5 by 3 size
  // survived.
  EXPECT_EQ(ReadFile(jpeg).substr(0, 2), "\xFF\xD8");
  const Bitmap back = ReadJpeg(jpeg);
  EXPECT_EQ(back.Width, 5);
  EXPECT_EQ(back.Height, 3);

  const std::string bmp = ExportPicture(program, dir.Folder() + "cover.jpg", ExportFilter::Bitmap,
                                        [] { return Frame(); });
  EXPECT_EQ(bmp, dir.Folder() + "cover.jpg.bmp");
  EXPECT_EQ(ReadFile(bmp).substr(0, 2), "BM");

  const std::string png =
      ExportPicture(program, dir.Folder() + "cover.bmp", ExportFilter::Png, [] { return Frame(); });
  EXPECT_EQ(png, dir.Folder() + "cover.bmp.png");
  EXPECT_EQ(ReadFile(png).substr(0, 4), "\x89PNG");

  // Exactly one log line per export, each naming the path actually written, and nothing in
  // host.Messages.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Export to " + jpeg, "Export to " + bmp,
                                                  "Export to " + png}));
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(ExportPictureTest, LogsBeforeTheFrameIsTaken) {
  std::size_t linesAtCapture = 0;
  ExportPicture(program, dir.Folder() + "a", ExportFilter::Jpeg, [&] {
    linesAtCapture = lines.size();
    return Frame();
  });
  // When the frame function runs, only the "Export to" line has been logged.
  EXPECT_EQ(linesAtCapture, 1u);
}

// The first export fails inside the frame function, so the thrown PictureError's text is the
// message. The second fails on a folder that does not exist, and its message names the path.
TEST_F(ExportPictureTest, FailureIsReportedAndLeavesExistingFilesAlone) {
  test::WriteFile(dir.Path() / "keep.jpg", "old contents");
  // A frame that cannot be taken, and a folder that does not exist.
  EXPECT_EQ(ExportPicture(program, dir.Folder() + "keep.jpg", ExportFilter::Jpeg,
                          []() -> Bitmap { throw PictureError("Can't read the frame"); }),
            "");
  const std::string missing = dir.Folder() + "nowhere/cover.bmp";
  EXPECT_EQ(ExportPicture(program, missing, ExportFilter::Bitmap, [] { return Frame(); }), "");

  EXPECT_EQ(ReadFile(dir.Path() / "keep.jpg"), "old contents");
  // The failed export must not create the missing folder.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "nowhere"));
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0], "Can't read the frame");
  EXPECT_NE(host.Messages[1].find(missing), std::string::npos) << host.Messages[1];
}

// The dialog reports the chosen filter by its position in the list.
TEST(ExportFilterAt, FollowsTheDialogsList) {
  EXPECT_EQ(ExportFilterAt(0), ExportFilter::Jpeg);
  EXPECT_EQ(ExportFilterAt(1), ExportFilter::Bitmap);
  EXPECT_EQ(ExportFilterAt(2), ExportFilter::Png);
  // Positions outside the list, such as -1 and 3, fall back to Jpeg.
  EXPECT_EQ(ExportFilterAt(-1), ExportFilter::Jpeg);
  EXPECT_EQ(ExportFilterAt(3), ExportFilter::Jpeg);
}

TEST(ExportFolder, IsUnderTheProgramFolder) {
  // The program folder ends in a slash, and the export folder is "export/" under it, with its own
  // trailing slash.
  EXPECT_EQ(ExportFolder("/opt/q/"), "/opt/q/export/");
}

}  // namespace
}  // namespace qe
