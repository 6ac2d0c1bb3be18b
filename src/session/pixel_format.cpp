/*
 * Turns the configuration's bit depths into a pixel-format request and a best-first list of ever
 * smaller requests, each added once.
 */
#include "session/pixel_format.h"

#include <algorithm>

namespace qe {

PixelFormatRequest RequestFromConfig(const PixelConfig& config) {
  PixelFormatRequest request;
  // ColorBits 32 gives 32 / 3 = 10, capped to 8; AccumBits 64 gives (64 + 3) / 4 = 16 per channel,
  // rounding up.
  request.ChannelBits = std::min(config.ColorBits / 3, 8);
  request.DepthBits = config.DepthBits;
  request.StencilBits = config.StencilBits;
  request.AccumChannelBits = (config.AccumBits + 3) / 4;
  return request;
}

std::vector<PixelFormatRequest> PixelFormatFallbacks(const PixelConfig& config) {
  std::vector<PixelFormatRequest> requests;
  const auto add = [&requests](const PixelFormatRequest& request) {
    if (std::find(requests.begin(), requests.end(), request) == requests.end())
      requests.push_back(request);
  };
  PixelFormatRequest request = RequestFromConfig(config);
  add(request);
  request.AccumChannelBits = 0;
  add(request);
  request.StencilBits = 0;
  add(request);
  for (const int depth : {24, 16}) {
    // Depth only falls: a request already at 16 skips both 24 and 16.
    if (request.DepthBits <= depth) continue;
    request.DepthBits = depth;
    add(request);
  }
  add(PixelFormatRequest{});
  return requests;
}

}  // namespace qe
