#pragma once
// The largest picture the program takes in. A header may claim any size; what lies beyond this is
// refused before anything is allocated for it. Real artwork, even print scans, stays well inside.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qe {

inline constexpr std::uint64_t kMaxPictureSide = 16384;
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr std::uint64_t kMaxPicturePixels = 200'000'000;
#else
// A fuzzer tries thousands of inputs a second; a few megapixels reach every path a larger
// picture does without each input filling hundreds of megabytes.
inline constexpr std::uint64_t kMaxPicturePixels = 4'000'000;
#endif

// A picture file is read whole, so one far larger than any picture the limits let through is
// refused unread: 200 megapixels at four bytes each, and room for a header.
inline constexpr std::size_t kLargestPictureFile = std::size_t{801} << 20;

// The bytes of the picture file at path, read as a regular file of at most kLargestPictureFile
// bytes. Throws PictureError naming the file: "Can't read PATH: why" (missing, a folder, a
// device or pipe) or "Picture too large: PATH (a file of more than 801 MB)".
std::vector<std::uint8_t> ReadPictureFile(const std::string& path);

// Why a picture of width x height is refused ("100000 x 100000 pixels, more than 16384 a side"),
// or an empty string when it is within the limits.
std::string PictureSizeProblem(std::uint64_t width, std::uint64_t height);

// Throws PictureError "Picture too large: NAME (why)" when the size is beyond the limits.
void CheckPictureSize(std::uint64_t width, std::uint64_t height, const std::string& name);

// Throws PictureError "Picture too large: NAME (its frames hold ... pixels together, ...)" when
// the frames of an animation, all decoded at once, hold more pixels than one picture may.
void CheckFramePixels(std::uint64_t pixels, const std::string& name);

}  // namespace qe
