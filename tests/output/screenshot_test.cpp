/*
 * Checks how screenshots are numbered and written. NextScreenshotPath picks the lowest ss<n>.jpg
 * number missing from the ScreenShots folder. TakeScreenshot writes the frame there as a JPEG,
 * logs each path it tries, and moves on when another program takes its number first. A missing
 * ScreenShots folder is created by neither, and the screenshot reports it instead. Each case runs
 * in its own temporary program folder.
 */
#include "output/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/file_steps.h"
#include "app/program.h"
#include "codecs/jpeg.h"
#include "support/file_faults.h"
#include "support/test_support.h"

namespace qe {
namespace {

using test::RecordingHost;
using test::TempDir;

// Creates ss<n>.jpg in ScreenShots with placeholder contents, since only the name matters to the
// numbering. The callers create the folder first.
void Touch(const TempDir& dir, int n) {
  test::WriteFile(dir.Path() / "ScreenShots" / ("ss" + std::to_string(n) + ".jpg"), "x");
}

TEST(NextScreenshotPath, FirstMissingNumber) {
  struct Case {
    std::vector<int> present;
    int next;
  };
  // Gaps come before the highest number: {2, 3} gives 1, {1, 3} gives 2, and a lone ss10.jpg still
  // gives 1.
  const Case cases[] = {
      {{}, 1}, {{1, 2}, 3}, {{2, 3}, 1}, {{1, 3}, 2}, {{1, 2, 3, 5}, 4}, {{10}, 1},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "ScreenShots");
    for (int n : c.present) Touch(dir, n);
    EXPECT_EQ(NextScreenshotPath(dir.Folder()),
              dir.Folder() + "ScreenShots/ss" + std::to_string(c.next) + ".jpg")
        << c.next;
  }
}

// With 1 to 10000 present the answer is 10001, and it stays 10001 even once that file exists.
// Removing ss77 makes 77 the first gap again.
TEST(NextScreenshotPath, AfterTenThousandAlways10001) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "ScreenShots");
  for (int n = 1; n <= 10000; ++n) Touch(dir, n);
  EXPECT_EQ(NextScreenshotPath(dir.Folder()), dir.Folder() + "ScreenShots/ss10001.jpg");
  Touch(dir, 10001);
  EXPECT_EQ(NextScreenshotPath(dir.Folder()), dir.Folder() + "ScreenShots/ss10001.jpg");
  std::filesystem::remove(dir.Path() / "ScreenShots/ss77.jpg");
  EXPECT_EQ(NextScreenshotPath(dir.Folder()), dir.Folder() + "ScreenShots/ss77.jpg");
}

// The lookup only reads. Without a ScreenShots folder the answer is number 1, and nothing is
// created.
TEST(NextScreenshotPath, NeedsNoFolder) {
  TempDir dir;
  EXPECT_EQ(NextScreenshotPath(dir.Folder()), dir.Folder() + "ScreenShots/ss1.jpg");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ScreenShots"));
}

class TakeScreenshotTest : public ::testing::Test {
 protected:
  TakeScreenshotTest() : program(host, dir.Folder()) {}

  static Bitmap Frame() {
    Bitmap b(9, 4);
    b.Pixels.assign(b.Pixels.size(), 30);
    return b;
  }

  TempDir dir;
  RecordingHost host;
  Program program;
  // host.Logged holds the log messages without their time stamps.
  std::vector<std::string>& messages = host.Logged;
};

TEST_F(TakeScreenshotTest, WritesTheNextNumberedJpeg) {
  std::filesystem::create_directory(dir.Path() / "ScreenShots");
  // With ss1 already present, the screenshot must take number 2.
  Touch(dir, 1);
  const std::string path = TakeScreenshot(program, [] { return Frame(); });
  EXPECT_EQ(path, dir.Folder() + "ScreenShots/ss2.jpg");
  const Bitmap back = ReadJpeg(path);
  EXPECT_EQ(back.Width, 9);
  EXPECT_EQ(back.Height, 4);
  // One message before the frame is taken and one naming the written path.
  EXPECT_EQ(messages, (std::vector<std::string>{"Taking screenshot...", "-> " + path}));
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(TakeScreenshotTest, ANumberTakenMeanwhileByAnotherProgramIsLeftToIt) {
  std::filesystem::create_directory(dir.Path() / "ScreenShots");
  // The other program writes ss1.jpg while this one writes its picture beside it.
  struct OtherProgram : FileSteps {
    std::string taken;
    // The first open of anything under ScreenShots writes ss1.jpg. The number chosen just before
    // that open is then already taken when the write happens.
    int Open(const char* path, int flags, mode_t mode) override {
      const bool ours = std::string(path).find("/ScreenShots/") != std::string::npos;
      if (ours && !std::filesystem::exists(taken)) test::WriteFile(taken, "theirs");
      return FileSteps::Open(path, flags, mode);
    }
  } other;
  other.taken = dir.Folder() + "ScreenShots/ss1.jpg";
  std::string path;
  {
    // The override applies only inside this block, so ReadJpeg and the checks below open files
    // normally.
    ScopedFileSteps steps(other);
    path = TakeScreenshot(program, [] { return Frame(); });
  }
  EXPECT_EQ(path, dir.Folder() + "ScreenShots/ss2.jpg");
  EXPECT_EQ(test::ReadFile(other.taken), "theirs");
  EXPECT_EQ(ReadJpeg(path).Width, 9);
  // The lost try at ss1 is still logged, followed by the path that was actually written.
  EXPECT_EQ(messages,
            (std::vector<std::string>{"Taking screenshot...", "-> " + other.taken, "-> " + path}));
  EXPECT_TRUE(host.Messages.empty());
  // Nothing of the lost try is left beside the pictures.
  EXPECT_EQ(test::TemporaryFilesIn(dir.Folder() + "ScreenShots"), std::vector<std::string>{});
}

// With no ScreenShots folder the result is empty, the folder is not created, and the single
// message names ss1.jpg.
TEST_F(TakeScreenshotTest, MissingFolderIsReportedNotCreated) {
  EXPECT_EQ(TakeScreenshot(program, [] { return Frame(); }), "");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ScreenShots"));
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_NE(host.Messages[0].find("ScreenShots/ss1.jpg"), std::string::npos) << host.Messages[0];
}

}  // namespace
}  // namespace qe
