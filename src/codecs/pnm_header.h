#pragma once
// The header of a PNM file (the netpbm kinds P1 to P6), read strictly. The toolkit's reader is
// lenient with it and divides by its largest sample value, so a picture reaches that reader only
// with a header read here and written again plainly.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace qe {

struct PnmHeader {
  char Kind = '6';  // '1' to '6'
  std::uint64_t Width = 0;
  std::uint64_t Height = 0;
  unsigned MaxValue = 1;        // 1 for the bitmaps P1 and P4, which have none
  std::size_t RasterStart = 0;  // the first byte after the header
};

// The magic number, the width, the height and (but for P1 and P4) the largest sample value
// 1 ... 65535, separated by whitespace and # comments, then the one whitespace byte before the
// raster. Nothing when the bytes don't start so; sides of more than 2^40 read as 2^40.
std::optional<PnmHeader> ReadPnmHeader(const std::uint8_t* data, std::size_t size);

// The file with its header written plainly ("P6\n640 480\n255\n") before the raster.
std::vector<std::uint8_t> PlainPnm(const PnmHeader& header, const std::uint8_t* data,
                                   std::size_t size);

}  // namespace qe
