/*
 * Walks a JPEG's header segments with bounded reads, to find what the decoder does not report: the
 * orientation in the first EXIF segment, read by ExifOrientation, and whether an Adobe APP14
 * segment is present. The walk stops at the first scan, at the end of the image or at anything
 * malformed. Whatever was not reached by then keeps its default.
 */
#include "codecs/jpeg_markers.h"

#include <cstring>

#include "codecs/exif_orientation.h"

namespace qe {

namespace {

constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kApp1 = 0xE1;
constexpr std::uint8_t kApp14 = 0xEE;

// Markers that stand alone, without a length.
bool Standalone(std::uint8_t marker) {
  return marker == 0x01 || marker == kStartOfImage || (marker >= 0xD0 && marker <= 0xD7);
}

bool StartsWith(const std::uint8_t* data, std::size_t size, const char* prefix, std::size_t n) {
  return size >= n && std::memcmp(data, prefix, n) == 0;
}

}  // namespace

JpegMarkers ScanJpegMarkers(const std::uint8_t* data, std::size_t size) {
  JpegMarkers markers;
  if (data == nullptr || size < 2 || data[0] != 0xFF || data[1] != kStartOfImage) return markers;
  bool sawExif = false;
  std::size_t pos = 2;
  // Each segment must start with 0xFF; any other byte here ends the walk.
  while (pos < size && data[pos] == 0xFF) {
    while (pos < size && data[pos] == 0xFF) ++pos;  // fill bytes may pad a marker
    if (pos >= size) break;
    const std::uint8_t marker = data[pos++];
    if (Standalone(marker)) continue;
    // A zero after 0xFF is no marker in a header, so the walk ends there.
    if (marker == 0x00 || marker == kEndOfImage || marker == kStartOfScan) break;
    if (size - pos < 2) break;
    // The length is big-endian and counts its own two bytes: 00 10 gives 16, which leaves 14
    // payload bytes.
    const std::size_t length = static_cast<std::size_t>(data[pos]) << 8 | data[pos + 1];
    // Keeps pos + length inside the data, so the payload and the next step stay in bounds.
    if (length < 2 || length > size - pos) break;
    const std::uint8_t* payload = data + pos + 2;
    const std::size_t payloadSize = length - 2;
    if (marker == kApp1 && !sawExif && StartsWith(payload, payloadSize, "Exif\0\0", 6)) {
      sawExif = true;
      // StartsWith has made sure payloadSize is at least 6, so the subtraction can't wrap.
      markers.Orientation = ExifOrientation(payload + 6, payloadSize - 6);
    } else if (marker == kApp14 && payloadSize >= 12 &&
               StartsWith(payload, payloadSize, "Adobe", 5)) {
      // The same test the decoder makes before it takes the segment as Adobe's.
      markers.AdobeMarker = true;
    }
    pos += length;
  }
  return markers;
}

}  // namespace qe
