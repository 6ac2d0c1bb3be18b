/*
 * Compares rendered pictures with reference PNG files kept under the source tree, and writes
 * failing pictures under the build folder. MatchesReference reads the reference and rejects a size
 * mismatch. It then uses ComparePictures to count the pixels whose largest channel difference
 * exceeds the tolerance. If more pixels than allowed are over, KeepFailure writes the actual
 * picture, plus a DifferencePicture when a reference was read. With QUIRELLE_UPDATE_REFERENCES set
 * to 1, the actual picture is written as the reference instead and the check passes.
 */
#include "reference_picture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "codecs/png.h"
#include "support/test_support.h"

namespace qe::test {

namespace {

bool UpdatingReferences() {
  // Only the exact text 1 counts; an unset variable or any other text means comparing.
  const char* value = std::getenv("QUIRELLE_UPDATE_REFERENCES");
  return value != nullptr && std::string(value) == "1";
}

// Reads three bytes from each pointer. For example, (10, 20, 30) against (12, 25, 29) gives 5.
int LargestChannelDifference(const std::uint8_t* a, const std::uint8_t* b) {
  int largest = 0;
  for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a[c] - b[c]));
  return largest;
}

// Writes what a failed comparison saw and tells where it went.
std::string KeepFailure(const Bitmap& actual, const Bitmap* expected, const std::string& name,
                        int channel) {
  const std::string folder = FailedPictureFolder();
  std::error_code ec;
  // A failure to make the folder is left in ec. A PictureError from writing is caught below and
  // added to the message, so keeping the pictures never replaces the assertion's failure with an
  // exception.
  std::filesystem::create_directories(folder, ec);
  std::ostringstream where;
  try {
    const std::string actualPath = folder + name + ".actual.png";
    WritePng(actualPath, actual);
    where << "\n  actual picture: " << actualPath;
    // Without a reference there is nothing to compare against, so only the actual picture is
    // written.
    if (expected != nullptr) {
      const std::string differencePath = folder + name + ".difference.png";
      WritePng(differencePath, DifferencePicture(actual, *expected, channel));
      where << "\n  difference picture: " << differencePath;
    }
  } catch (const PictureError& e) {
    where << "\n  (the pictures could not be kept: " << e.what() << ")";
  }
  return where.str();
}

}  // namespace

std::string ReferenceFolder() {
  return std::string(QUIRELLE_SOURCE_DIR) + "/tests/reference/";
}

std::string FailedPictureFolder() {
  return BuildFolder() + "tests/pictures/";
}

PictureDifference ComparePictures(const Bitmap& actual, const Bitmap& expected, int channel) {
  PictureDifference difference;
  // Only pixels present in both buffers are compared, and i + 2 < n stops before a trailing
  // partial pixel. Largest is tracked even when a pixel is within tolerance.
  const std::size_t n = std::min(actual.Pixels.size(), expected.Pixels.size());
  for (std::size_t i = 0; i + 2 < n; i += 3) {
    const int d = LargestChannelDifference(&actual.Pixels[i], &expected.Pixels[i]);
    difference.Largest = std::max(difference.Largest, d);
    // Strictly greater: a difference equal to Channel is allowed.
    if (d > channel) ++difference.Over;
  }
  return difference;
}

Bitmap DifferencePicture(const Bitmap& actual, const Bitmap& expected, int channel) {
  Bitmap picture(actual.Width, actual.Height);
  const std::size_t n = std::min(actual.Pixels.size(), expected.Pixels.size());
  for (std::size_t i = 0; i + 2 < n; i += 3) {
    const int d = LargestChannelDifference(&actual.Pixels[i], &expected.Pixels[i]);
    std::uint8_t* out = &picture.Pixels[i];
    // Pixels over the tolerance turn pure red. The others are grey at four times their difference,
    // so a difference of 10 shows as 40.
    if (d > channel) {
      out[0] = 255, out[1] = 0, out[2] = 0;
    } else {
      out[0] = out[1] = out[2] = static_cast<std::uint8_t>(std::min(255, 4 * d));
    }
  }
  return picture;
}

::testing::AssertionResult MatchesReference(const Bitmap& actual, const std::string& name,
                                            PictureTolerance tolerance) {
  const std::string path = ReferenceFolder() + name + ".png";
  // In update mode nothing is compared: the folder is made, the picture is written, and the
  // assertion succeeds with the path in its message.
  if (UpdatingReferences()) {
    std::error_code ec;
    std::filesystem::create_directories(ReferenceFolder(), ec);
    WritePng(path, actual);
    return ::testing::AssertionSuccess() << "wrote the reference " << path;
  }

  Bitmap expected;
  try {
    // A missing or unreadable reference fails the assertion, and the actual picture is kept so it
    // can be looked at or made into the reference.
    expected = ReadPng(path);
  } catch (const PictureError& e) {
    return ::testing::AssertionFailure()
           << "no reference picture: " << e.what() << " (QUIRELLE_UPDATE_REFERENCES=1 makes it)"
           << KeepFailure(actual, nullptr, name, tolerance.Channel);
  }
  // Sizes are checked first because ComparePictures only walks the shorter buffer and would not
  // notice a change of size.
  if (expected.Width != actual.Width || expected.Height != actual.Height) {
    return ::testing::AssertionFailure()
           << name << " is " << actual.Width << "x" << actual.Height << ", its reference "
           << expected.Width << "x" << expected.Height
           << KeepFailure(actual, nullptr, name, tolerance.Channel);
  }

  const PictureDifference difference = ComparePictures(actual, expected, tolerance.Channel);
  std::ostringstream summary;
  summary << name << ": " << difference.Over << " pixels differ by more than " << tolerance.Channel
          << " (at most " << tolerance.Pixels << " may), largest difference " << difference.Largest;
  // Over is measured against Pixels. For example, Channel 2 with Pixels 5 passes when five pixels
  // differ by 3, and fails when six do.
  if (difference.Over > tolerance.Pixels) {
    return ::testing::AssertionFailure()
           << summary.str() << KeepFailure(actual, &expected, name, tolerance.Channel);
  }
  // The summary is attached on success too, so passing output shows how close the picture came.
  return ::testing::AssertionSuccess() << summary.str();
}

}  // namespace qe::test
