#pragma once
// The orientation a camera or phone records in a picture's EXIF block.

#include <cstddef>
#include <cstdint>

namespace qe {

// Reads the Orientation tag (1 to 8) of IFD0 from a TIFF-structured EXIF block (what follows
// "Exif\0\0"), in either byte order. Every read is bounded by size; a block that is damaged in
// any way, or has no valid tag, gives 1: the picture is shown as stored.
int ExifOrientation(const std::uint8_t* tiff, std::size_t size);

}  // namespace qe
