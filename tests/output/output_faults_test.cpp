// Exports and screenshots while a step of the write fails: the message says why, a picture that
// was there stays as it was, and nothing temporary is left.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "app/program.h"
#include "output/export_picture.h"
#include "output/screenshot.h"
#include "support/file_faults.h"
#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

Bitmap Frame() {
  Bitmap frame(64, 48);
  for (std::size_t i = 0; i < frame.Pixels.size(); ++i)
    frame.Pixels[i] = static_cast<std::uint8_t>(i * 7);
  return frame;
}

// The use of a step that writes the picture, after the given number of log lines (each one
// open, one write and one close of log.txt).
int PictureStep(test::FileStep step, int logLines) {
  return step == test::FileStep::Fsync || step == test::FileStep::Rename ? 1 : logLines + 1;
}

TEST(OutputFaults, AFailedExportKeepsThePictureThatWasThere) {
  for (const ExportFilter filter : {ExportFilter::Jpeg, ExportFilter::Bitmap, ExportFilter::Png}) {
    for (const test::StepFault& fault : test::EveryStepFault()) {
      SCOPED_TRACE(std::string(test::StepName(fault.Step)) + " failing, filter " +
                   std::to_string(static_cast<int>(filter)));
      test::TempDir dir;
      test::RecordingHost host;
      Program program(host, dir.Folder());
      fs::create_directory(dir.Path() / "export");
      const std::string chosen = dir.Folder() + "export/cover";
      const std::string written = ExportFileName(chosen, filter);
      test::WriteFile(written, "the earlier export");
      std::string result;
      {
        test::FailingFiles files(fault.Step, PictureStep(fault.Step, 1), fault.Error);
        result = ExportPicture(program, chosen, filter, Frame);
        EXPECT_TRUE(files.Fired());
      }
      EXPECT_EQ(result, "");
      ASSERT_EQ(host.Messages.size(), 1u);
      EXPECT_EQ(host.Messages[0],
                "Can't write " + written + ": " + std::string(std::strerror(fault.Error)));
      EXPECT_EQ(test::ReadFile(written), "the earlier export");
      EXPECT_EQ(test::TemporaryFilesIn(dir.Folder() + "export"), std::vector<std::string>{});
    }
  }
}

TEST(OutputFaults, AFailedScreenshotLeavesNoFile) {
  for (const test::StepFault& fault : test::EveryStepFault()) {
    SCOPED_TRACE(test::StepName(fault.Step));
    test::TempDir dir;
    test::RecordingHost host;
    Program program(host, dir.Folder());
    fs::create_directory(dir.Path() / "ScreenShots");
    std::string result;
    {
      test::FailingFiles files(fault.Step, PictureStep(fault.Step, 2), fault.Error);
      result = TakeScreenshot(program, Frame);
      EXPECT_TRUE(files.Fired());
    }
    EXPECT_EQ(result, "");
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_NE(host.Messages[0].find(std::strerror(fault.Error)), std::string::npos)
        << host.Messages[0];
    EXPECT_FALSE(fs::exists(dir.Path() / "ScreenShots" / "ss1.jpg"));
    EXPECT_EQ(test::TemporaryFilesIn(dir.Folder() + "ScreenShots"), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace qe
