#include "codecs/declared_size.h"

#include <algorithm>

#include "codecs/pnm_header.h"

namespace qe {

namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size, bool bigEndian = false)
      : data_(data), size_(size), big_(bigEndian) {}
  // The same bytes read in the other order.
  Bytes(const Bytes& other, bool bigEndian)
      : data_(other.data_), size_(other.size_), big_(bigEndian) {}

  bool Has(std::size_t at, std::size_t n) const { return at <= size_ && n <= size_ - at; }
  std::uint8_t U8(std::size_t at) const { return data_[at]; }
  std::uint32_t U16(std::size_t at) const {
    const std::uint32_t first = data_[at], second = data_[at + 1];
    return big_ ? (first << 8) | second : first | (second << 8);
  }
  std::uint32_t U32(std::size_t at) const {
    return big_ ? (U16(at) << 16) | U16(at + 2) : U16(at) | (U16(at + 2) << 16);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  bool big_;
};

std::optional<DeclaredSize> Bmp(const Bytes& b) {
  if (!b.Has(0, 18) || b.U8(0) != 'B' || b.U8(1) != 'M') return std::nullopt;
  // The old OS/2 header has 16-bit sides; every later one 32-bit, the height negative for rows
  // stored from the top.
  if (b.U32(14) == 12) {
    if (!b.Has(0, 22)) return std::nullopt;
    return DeclaredSize{b.U16(18), b.U16(20)};
  }
  if (!b.Has(0, 26)) return std::nullopt;
  const auto value = [&b](std::size_t at) {
    return static_cast<std::int64_t>(static_cast<std::int32_t>(b.U32(at)));
  };
  // Only the height has a meaning below 0; a negative width claims no picture at all.
  const std::int64_t width = value(18), height = value(22);
  return DeclaredSize{static_cast<std::uint64_t>(width < 0 ? 0 : width),
                      static_cast<std::uint64_t>(height < 0 ? -height : height)};
}

// An icon file lists its pictures; a side of 0 stands for 256, and a picture stored as PNG has
// its real size in its own header.
std::optional<DeclaredSize> Icon(const Bytes& b) {
  if (!b.Has(0, 6) || b.U16(0) != 0 || (b.U16(2) != 1 && b.U16(2) != 2)) return std::nullopt;
  DeclaredSize size;
  const std::size_t count = b.U16(4);
  for (std::size_t i = 0; i < count && b.Has(6 + 16 * i, 16); ++i) {
    const std::size_t entry = 6 + 16 * i;
    std::uint64_t width = b.U8(entry) == 0 ? 256 : b.U8(entry);
    std::uint64_t height = b.U8(entry + 1) == 0 ? 256 : b.U8(entry + 1);
    const std::size_t at = b.U32(entry + 12);
    if (b.Has(at, 24) && b.U8(at) == 0x89 && b.U8(at + 1) == 'P' && b.U8(at + 2) == 'N' &&
        b.U8(at + 3) == 'G') {
      const Bytes png(b, true);
      width = png.U32(at + 16);
      height = png.U32(at + 20);
    }
    size.Width = std::max(size.Width, width);
    size.Height = std::max(size.Height, height);
  }
  return size;
}

// Skips a chain of GIF data sub-blocks (length byte, bytes, ..., 0); the place after it.
std::optional<std::size_t> SkipSubBlocks(const Bytes& b, std::size_t at) {
  while (b.Has(at, 1)) {
    const std::size_t n = b.U8(at);
    if (n == 0) return at + 1;
    at += 1 + n;
  }
  return std::nullopt;
}

std::optional<DeclaredSize> Gif(const Bytes& b) {
  if (!b.Has(0, 13)) return std::nullopt;
  if (b.U8(0) != 'G' || b.U8(1) != 'I' || b.U8(2) != 'F') return std::nullopt;
  DeclaredSize size{b.U16(6), b.U16(8)};
  const auto colourTable = [](std::uint8_t flags) -> std::size_t {
    return (flags & 0x80) != 0 ? 3u << ((flags & 7) + 1) : 0;
  };
  // Every frame is decoded at its own size, which may exceed the screen's.
  std::size_t at = 13 + colourTable(b.U8(10));
  while (b.Has(at, 1)) {
    const std::uint8_t block = b.U8(at);
    if (block == 0x3B) break;
    std::optional<std::size_t> next;
    if (block == 0x21 && b.Has(at, 2)) {
      next = SkipSubBlocks(b, at + 2);
    } else if (block == 0x2C && b.Has(at, 11)) {
      size.Width = std::max<std::uint64_t>(size.Width, b.U16(at + 5));
      size.Height = std::max<std::uint64_t>(size.Height, b.U16(at + 7));
      size.FramePixels += std::uint64_t{b.U16(at + 5)} * b.U16(at + 7);
      next = SkipSubBlocks(b, at + 10 + colourTable(b.U8(at + 9)) + 1);
    }
    if (!next) break;
    at = *next;
  }
  return size;
}

std::optional<DeclaredSize> Pcx(const Bytes& b) {
  if (!b.Has(0, 12) || b.U8(0) != 0x0A) return std::nullopt;
  const std::int64_t width = std::int64_t{b.U16(8)} - b.U16(4) + 1;
  const std::int64_t height = std::int64_t{b.U16(10)} - b.U16(6) + 1;
  return DeclaredSize{static_cast<std::uint64_t>(std::max<std::int64_t>(width, 0)),
                      static_cast<std::uint64_t>(std::max<std::int64_t>(height, 0))};
}

std::optional<DeclaredSize> Targa(const Bytes& b) {
  if (!b.Has(0, 18)) return std::nullopt;
  return DeclaredSize{b.U16(12), b.U16(14)};
}

std::optional<DeclaredSize> Tiff(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return std::nullopt;
  bool big;
  if (data[0] == 'I' && data[1] == 'I')
    big = false;
  else if (data[0] == 'M' && data[1] == 'M')
    big = true;
  else
    return std::nullopt;
  const Bytes b(data, size, big);
  if (b.U16(2) != 42) return std::nullopt;
  const std::size_t ifd = b.U32(4);
  if (!b.Has(ifd, 2)) return std::nullopt;
  const std::size_t count = b.U16(ifd);
  std::optional<std::uint64_t> width, height;
  for (std::size_t i = 0; i < count && b.Has(ifd + 2 + 12 * i, 12); ++i) {
    const std::size_t entry = ifd + 2 + 12 * i;
    const std::uint32_t tag = b.U16(entry);
    const std::uint32_t type = b.U16(entry + 2);
    if (tag != 256 && tag != 257) continue;
    // A SHORT value sits in the first two bytes of the value field, in the file's byte order.
    std::uint64_t value;
    if (type == 3)
      value = b.U16(entry + 8);
    else if (type == 4)
      value = b.U32(entry + 8);
    else
      continue;
    (tag == 256 ? width : height) = value;
  }
  if (!width || !height) return std::nullopt;
  return DeclaredSize{*width, *height};
}

}  // namespace

std::optional<DeclaredSize> DeclaredPictureSize(HeaderKind kind, const std::uint8_t* data,
                                                std::size_t size) {
  switch (kind) {
    case HeaderKind::Bmp:
      return Bmp(Bytes(data, size));
    case HeaderKind::Icon:
      return Icon(Bytes(data, size));
    case HeaderKind::Gif:
      return Gif(Bytes(data, size));
    case HeaderKind::Pcx:
      return Pcx(Bytes(data, size));
    case HeaderKind::Targa:
      return Targa(Bytes(data, size));
    case HeaderKind::Tiff:
      return Tiff(data, size);
    case HeaderKind::Pnm:
      if (const auto header = ReadPnmHeader(data, size))
        return DeclaredSize{header->Width, header->Height};
      return std::nullopt;
  }
  return std::nullopt;
}

bool HeaderMisleadsToolkit(HeaderKind kind, const std::uint8_t* data, std::size_t size) {
  if (kind != HeaderKind::Targa) return false;
  // Its reader fills the header from a file shorter than one without noticing, and takes the
  // missing bytes, the size among them, from memory it never wrote.
  if (size < 18) return true;
  const bool colourMapped = data[2] == 1 || data[2] == 9;
  return colourMapped && data[1] != 1;
}

}  // namespace qe
