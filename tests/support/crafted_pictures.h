#pragma once
// Picture files whose header claims a size that nothing behind it backs up: a reader that
// believes the header before checking it allocates for the claim.

#include <zlib.h>

#include <cstdint>
#include <string>

#include "codecs/jpeg.h"
#include "support/test_support.h"

namespace qe::test {

inline std::string BigEndian32(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// Signature, a valid 8-bit RGB header chunk, a data chunk of a few bytes, and the end chunk.
inline std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
  const auto chunk = [](const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return BigEndian32(static_cast<std::uint32_t>(data.size())) + body + BigEndian32(crc);
  };
  return std::string("\x89PNG\r\n\x1A\n", 8) +
         chunk("IHDR",
               BigEndian32(width) + BigEndian32(height) + std::string("\x08\x02\x00\x00\x00", 5)) +
         chunk("IDAT", std::string("\x78\x9C\x03\x00\x00\x00\x00\x01", 8)) + chunk("IEND", "");
}

// A 16 x 16 JPEG whose frame header says width x height.
inline void WriteJpegClaiming(const std::string& path, std::uint16_t width, std::uint16_t height) {
  WriteJpeg(path, Bitmap(16, 16));
  std::string jpeg = ReadFile(path);
  const std::size_t frame = jpeg.find("\xFF\xC0");
  jpeg[frame + 5] = static_cast<char>(height >> 8);
  jpeg[frame + 6] = static_cast<char>(height & 0xFF);
  jpeg[frame + 7] = static_cast<char>(width >> 8);
  jpeg[frame + 8] = static_cast<char>(width & 0xFF);
  WriteFile(path, jpeg);
}

}  // namespace qe::test
