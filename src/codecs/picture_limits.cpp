/*
 * Enforces the input limits. ReadPictureFile refuses a file over kLargestPictureFile both before
 * and after reading it. The size checks compare decoded dimensions and frame totals with
 * kMaxPictureSide and kMaxPicturePixels, and they throw PictureError with the text
 * PictureSizeProblem builds.
 */
#include "codecs/picture_limits.h"

#include "app/regular_file.h"
#include "codecs/bitmap.h"

namespace qe {

std::vector<std::uint8_t> ReadPictureFile(const std::string& path) {
  RegularFileReader file(path);
  std::vector<std::uint8_t> data;
  const auto tooLarge = [&path] {
    return PictureError("Picture too large: " + path + " (a file of more than " +
                        std::to_string(kLargestPictureFile >> 20) + " MB)");
  };
  // The size known on opening is checked first, so an oversized file is never read.
  if (file.Ok() && file.Size() > kLargestPictureFile) throw tooLarge();
  // Asking for one byte past the limit lets a file that grew while it was read show up as too
  // large rather than cut short.
  if (!file.Append(kLargestPictureFile + 1, data))
    throw PictureError("Can't read " + path + ": " + file.Reason());
  if (data.size() > kLargestPictureFile) throw tooLarge();  // it grew while read
  return data;
}

std::string PictureSizeProblem(std::uint64_t width, std::uint64_t height) {
  std::string why = std::to_string(width) + " x " + std::to_string(height) + " pixels, more than ";
  if (width > kMaxPictureSide || height > kMaxPictureSide)
    return why + std::to_string(kMaxPictureSide) + " a side";
  // Both sides are at most 2^14 here, so the product can't overflow.
  if (width * height > kMaxPicturePixels)
    return why + std::to_string(kMaxPicturePixels / 1'000'000) + " megapixels";
  return {};
}

void CheckPictureSize(std::uint64_t width, std::uint64_t height, const std::string& name) {
  if (std::string why = PictureSizeProblem(width, height); !why.empty())
    throw PictureError("Picture too large: " + name + " (" + why + ")");
}

void CheckFramePixels(std::uint64_t pixels, const std::string& name) {
  if (pixels > kMaxPicturePixels) {
    throw PictureError("Picture too large: " + name + " (its frames hold " +
                       std::to_string(pixels) + " pixels together, more than " +
                       std::to_string(kMaxPicturePixels / 1'000'000) + " megapixels)");
  }
}

}  // namespace qe
