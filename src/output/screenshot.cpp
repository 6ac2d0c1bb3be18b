#include "output/screenshot.h"

#include <filesystem>

#include "app/error.h"
#include "app/program.h"
#include "codecs/jpeg.h"

namespace qe {

namespace {

constexpr int kLastNumber = 10000;

std::string ScreenshotPath(const std::string& appPath, int n) {
  return appPath + "ScreenShots/ss" + std::to_string(n) + ".jpg";
}

}  // namespace

std::string NextScreenshotPath(const std::string& appPath) {
  for (int n = 1; n <= kLastNumber; ++n) {
    const std::string path = ScreenshotPath(appPath, n);
    std::error_code ec;
    // Anything under the name, even a folder, makes the number taken: writing there would fail.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return path;
  }
  return ScreenshotPath(appPath, kLastNumber + 1);
}

std::string TakeScreenshot(Program& program, const std::function<Bitmap()>& capture) {
  program.LogEvent("Taking screenshot...");
  try {
    const Bitmap frame = capture();
    const std::string path = NextScreenshotPath(program.AppPath);
    program.LogEvent("-> " + path);
    WriteJpeg(path, frame, 100);
    return path;
  } catch (const Error& error) {
    program.host.MessageBox(error.what());
    return {};
  }
}

}  // namespace qe
