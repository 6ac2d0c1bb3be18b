/*
 * Reads a netpbm header strictly and rebuilds it as plain text. ReadPnmHeader walks the bytes with
 * one cursor that its number-reading lambda moves forward, and returns nothing at the first byte
 * that breaks the grammar. PlainPnm takes the header that ReadPnmHeader returned for the same data
 * and size, writes "P<kind>\n<width> <height>\n", adds "<max>\n" except for P1 and P4, and appends
 * the raster from RasterStart on.
 */
#include "codecs/pnm_header.h"

#include <algorithm>
#include <string>

namespace qe {

namespace {

bool IsSpace(std::uint8_t c) {
  // '\t' to '\r' covers tab, newline, vertical tab, form feed and carriage return, which together
  // with space is the C whitespace set.
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::optional<PnmHeader> ReadPnmHeader(const std::uint8_t* data, std::size_t size) {
  if (size < 3 || data[0] != 'P' || data[1] < '1' || data[1] > '6') return std::nullopt;
  PnmHeader header;
  header.Kind = static_cast<char>(data[1]);
  std::size_t at = 2;
  const auto number = [&]() -> std::optional<std::uint64_t> {
    // The magic number is followed by whitespace, and so is every number but the last.
    if (at >= size || (!IsSpace(data[at]) && data[at] != '#')) return std::nullopt;
    // A comment runs up to the line end, and the loop then skips its newline as whitespace, so "P6
    // #x\n640" reaches the digit 6.
    while (at < size && (IsSpace(data[at]) || data[at] == '#')) {
      if (data[at] == '#')
        while (at < size && data[at] != '\n' && data[at] != '\r') ++at;
      else
        ++at;
    }
    if (at >= size || data[at] < '0' || data[at] > '9') return std::nullopt;
    // With value at most 2^40, value * 10 + 9 stays below 2^44, so the product cannot wrap a
    // 64-bit value before the clamp; "99999999999999999999" reads as 2^40.
    constexpr std::uint64_t kCeiling = std::uint64_t{1} << 40;
    std::uint64_t value = 0;
    for (; at < size && data[at] >= '0' && data[at] <= '9'; ++at)
      value = std::min(kCeiling, value * 10 + static_cast<std::uint64_t>(data[at] - '0'));
    return value;
  };
  const std::optional<std::uint64_t> width = number();
  // The height is read only when the width was read, so a bad width stops the cursor where it
  // failed.
  const std::optional<std::uint64_t> height = width ? number() : std::nullopt;
  if (!height) return std::nullopt;
  header.Width = *width;
  header.Height = *height;
  // P1 and P4 have no largest sample value, so MaxValue keeps its default of 1.
  if (header.Kind != '1' && header.Kind != '4') {
    const std::optional<std::uint64_t> maxValue = number();
    if (!maxValue || *maxValue < 1 || *maxValue > 65535) return std::nullopt;
    header.MaxValue = static_cast<unsigned>(*maxValue);
  }
  // One whitespace byte ends the header; an ASCII raster may start right after it too.
  if (at >= size || !IsSpace(data[at])) return std::nullopt;
  header.RasterStart = at + 1;
  return header;
}

std::vector<std::uint8_t> PlainPnm(const PnmHeader& header, const std::uint8_t* data,
                                   std::size_t size) {
  std::string text = std::string("P") + header.Kind + "\n" + std::to_string(header.Width) + " " +
                     std::to_string(header.Height) + "\n";
  if (header.Kind != '1' && header.Kind != '4') text += std::to_string(header.MaxValue) + "\n";
  std::vector<std::uint8_t> plain(text.begin(), text.end());
  // When RasterStart lies past size, std::min gives an empty range rather than one that starts
  // beyond the end of the data.
  plain.insert(plain.end(), data + std::min(header.RasterStart, size), data + size);
  return plain;
}

}  // namespace qe
