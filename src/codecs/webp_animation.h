#pragma once
// An animated WebP file built frame by frame: every frame shown for the same time, looping
// forever.

#include <memory>
#include <optional>
#include <string>

#include "codecs/bitmap.h"

namespace qe {

class WebpAnimation {
 public:
  // Frames of width x height, each shown frameMs milliseconds; lossless without a quality,
  // lossy at quality 0 ... 100 with one. Throws PictureError when the encoder can't start.
  WebpAnimation(int width, int height, int frameMs, std::optional<int> quality);
  ~WebpAnimation();
  WebpAnimation(const WebpAnimation&) = delete;
  WebpAnimation& operator=(const WebpAnimation&) = delete;

  // Throws PictureError for a frame of another size or when the encoder fails.
  void Add(const Bitmap& frame);
  // Writes the animation through a temporary file beside path, so a failed write leaves an
  // existing file untouched. Throws PictureError.
  void Write(const std::string& path);

 private:
  struct Encoder;
  std::unique_ptr<Encoder> encoder_;
  int width_;
  int height_;
  int frameMs_;
  std::optional<int> quality_;
  int frames_ = 0;
};

}  // namespace qe
