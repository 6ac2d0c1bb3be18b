#pragma once
// JPEG files our own writer never makes: print pictures in CMYK, and pictures that carry an EXIF
// block, as cameras, phones and Adobe applications write them.

#include <cstdint>
#include <string>
#include <vector>

namespace qe::test {

enum class CmykStorage {
  Plain,      // CMYK samples as they are, no Adobe segment
  AdobeCmyk,  // inverted CMYK with an Adobe segment, transform 0
  AdobeYcck,  // inverted CMYK turned into YCCK, Adobe segment with transform 2
};

// inks: width * height pixels of C, M, Y, K, where 255 is full ink. Quality 100, no subsampling.
std::string EncodeCmykJpeg(int width, int height, const std::vector<std::uint8_t>& inks,
                           CmykStorage storage);

// One IFD entry; a SHORT value with count 1 sits at the start of the value field, anything else
// is written as a 32-bit value.
struct TiffEntry {
  std::uint16_t tag;
  std::uint16_t type;
  std::uint32_t count;
  std::uint32_t value;
};

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kTiffShort = 3;
constexpr std::uint16_t kTiffLong = 4;

// A TIFF block as it follows "Exif\0\0": header, then IFD0 at ifdOffset (8 is right after the
// header; the block is padded with zeros up to a larger offset) holding the entries.
std::string TiffBlock(bool bigEndian, const std::vector<TiffEntry>& entries,
                      std::uint32_t ifdOffset = 8);

// A header segment: marker, length, payload.
std::string Segment(std::uint8_t marker, const std::string& payload);

// The APP1 segment around a TIFF block: marker, length, "Exif\0\0", block.
std::string ExifSegment(const std::string& tiff);

// A segment (or any bytes) placed right after the start-of-image marker.
std::string InsertAfterStart(const std::string& jpeg, const std::string& segment);

}  // namespace qe::test
