#include "output/screenshot.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/error.h"
#include "app/program.h"
#include "codecs/exclusive_place.h"
#include "codecs/file_io.h"
#include "codecs/jpeg.h"

namespace qe {

namespace {

constexpr int kLastNumber = 10000;

std::string ScreenshotPath(const std::string& appPath, int n) {
  return appPath + "ScreenShots/ss" + std::to_string(n) + ".jpg";
}

// Writes the picture to path; when onlyIfFree, only where nothing is yet: another program on the
// same folder may take the number between the look and the write, and its picture stays.
bool WritePicture(const std::string& path, const std::vector<std::uint8_t>& encoded,
                  bool onlyIfFree) {
  std::string error;
  if (!onlyIfFree) {
    error = WriteFileAtomically(path, encoded.data(), encoded.size());
  } else {
    try {
      return WriteFileIfFree(path, encoded.data(), encoded.size());
    } catch (const Error& e) {
      error = e.what();
    }
  }
  if (!error.empty()) throw PictureError("Can't write " + path + ": " + error);
  return true;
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
    const std::string last = ScreenshotPath(program.AppPath, kLastNumber + 1);
    std::vector<std::uint8_t> encoded;
    while (true) {
      const std::string path = NextScreenshotPath(program.AppPath);
      program.LogEvent("-> " + path);
      if (encoded.empty()) encoded = EncodeJpeg(frame, 100, path);
      if (WritePicture(path, encoded, path != last)) return path;
    }
  } catch (const Error& error) {
    program.host.MessageBox(error.what());
    return {};
  }
}

}  // namespace qe
