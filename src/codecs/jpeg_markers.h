#pragma once
// What a JPEG's header segments say about showing its pixels, which the decoder leaves to us.

#include <cstddef>
#include <cstdint>

namespace qe {

struct JpegMarkers {
  int Orientation = 1;       // EXIF orientation 1 to 8 of the first EXIF segment; 1 without one
  bool AdobeMarker = false;  // an APP14 "Adobe" segment: CMYK is stored inverted, as Adobe writes
};

// Walks the segments from the start of the image to the first scan, with bounded reads only. A
// damaged or truncated header ends the walk; what was not reached keeps its default.
JpegMarkers ScanJpegMarkers(const std::uint8_t* data, std::size_t size);

}  // namespace qe
