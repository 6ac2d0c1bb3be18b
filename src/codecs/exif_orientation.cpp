#include "codecs/exif_orientation.h"

namespace qe {

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::size_t kEntrySize = 12;

class TiffReader {
 public:
  TiffReader(const std::uint8_t* data, bool littleEndian)
      : data_(data), littleEndian_(littleEndian) {}

  // The caller has checked that the bytes lie inside the block.
  std::uint16_t U16(std::size_t at) const {
    const unsigned a = data_[at], b = data_[at + 1];
    return static_cast<std::uint16_t>(littleEndian_ ? a | b << 8 : a << 8 | b);
  }
  std::uint32_t U32(std::size_t at) const {
    const std::uint32_t a = U16(at), b = U16(at + 2);
    return littleEndian_ ? a | b << 16 : a << 16 | b;
  }

 private:
  const std::uint8_t* data_;
  bool littleEndian_;
};

}  // namespace

int ExifOrientation(const std::uint8_t* tiff, std::size_t size) {
  constexpr std::size_t kHeaderSize = 8;
  if (tiff == nullptr || size < kHeaderSize) return 1;
  bool littleEndian = false;
  if (tiff[0] == 'I' && tiff[1] == 'I') {
    littleEndian = true;
  } else if (!(tiff[0] == 'M' && tiff[1] == 'M')) {
    return 1;
  }
  const TiffReader reader(tiff, littleEndian);
  if (reader.U16(2) != 42) return 1;

  const std::size_t ifd = reader.U32(4);
  if (ifd < kHeaderSize || ifd > size - 2) return 1;
  const std::size_t count = reader.U16(ifd);
  const std::size_t entries = ifd + 2;
  // A directory that claims more entries than the block holds is damaged as a whole.
  if (count > (size - entries) / kEntrySize) return 1;

  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = entries + i * kEntrySize;
    if (reader.U16(entry) != kOrientationTag) continue;
    if (reader.U16(entry + 2) != kShortType || reader.U32(entry + 4) != 1) return 1;
    // One SHORT sits at the start of the value field, in the block's byte order.
    const int value = reader.U16(entry + 8);
    return value >= 1 && value <= 8 ? value : 1;
  }
  return 1;
}

}  // namespace qe
