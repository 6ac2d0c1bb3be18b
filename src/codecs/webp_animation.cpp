/*
 * Encodes an animated WebP through one libwebp WebPAnimEncoder that is held behind the Encoder
 * type. Each Add checks the frame's size, imports the RGB Bitmap into a WebPPicture and gives it
 * the timestamp frames_ * frameMs_. Write sends a closing null frame at the next timestamp,
 * assembles the file and writes it atomically. The calls go in order: construct, Add each frame,
 * then Write. The guards free libwebp's picture and data buffers on every path, including the
 * throws.
 */
#include "codecs/webp_animation.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include "codecs/file_io.h"

namespace qe {

// Encoder is defined here, so the header needs no libwebp include; ~WebpAnimation is defaulted in
// this file, where Encoder is complete, and that lets unique_ptr delete it.
struct WebpAnimation::Encoder {
  WebPAnimEncoder* Handle = nullptr;
  ~Encoder() {
    if (Handle != nullptr) WebPAnimEncoderDelete(Handle);
  }
};

namespace {

// Frees the picture's buffers on every path.
struct PictureGuard {
  WebPPicture& picture;
  ~PictureGuard() { WebPPictureFree(&picture); }
};

struct DataGuard {
  WebPData& data;
  ~DataGuard() { WebPDataClear(&data); }
};

}  // namespace

WebpAnimation::WebpAnimation(int width, int height, int frameMs, std::optional<int> quality)
    : encoder_(std::make_unique<Encoder>()),
      width_(width),
      height_(height),
      frameMs_(frameMs),
      quality_(quality) {
  WebPAnimEncoderOptions options;
  if (!WebPAnimEncoderOptionsInit(&options)) throw PictureError("The WebP library is too old");
  options.anim_params.loop_count = 0;  // forever
  // With allow_mixed at 0, every frame is encoded by its own config, either all lossy or all
  // lossless, instead of the encoder choosing per frame.
  options.allow_mixed = 0;
  encoder_->Handle = WebPAnimEncoderNew(width, height, &options);
  if (encoder_->Handle == nullptr) throw PictureError("Can't start a WebP animation");
}

WebpAnimation::~WebpAnimation() = default;

void WebpAnimation::Add(const Bitmap& frame) {
  if (frame.Width != width_ || frame.Height != height_)
    throw PictureError("A WebP animation's frames must all have one size");
  WebPConfig config;
  if (!WebPConfigInit(&config)) throw PictureError("The WebP library is too old");
  // Without a quality the frames are lossless, and 75 then sets how hard libwebp compresses rather
  // than fidelity.
  config.lossless = quality_ ? 0 : 1;
  config.quality = quality_ ? static_cast<float>(*quality_) : 75.0f;
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) throw PictureError("The WebP library is too old");
  picture.use_argb = 1;
  picture.width = width_;
  picture.height = height_;
  PictureGuard guard{picture};
  // The stride is width_ * 3 because a Bitmap row is packed RGB with 3 bytes per pixel.
  if (!WebPPictureImportRGB(&picture, frame.Pixels.data(), width_ * 3))
    throw PictureError("Out of memory for a WebP frame");
  // Timestamps are cumulative: with frameMs 100 the third frame (frames_ 2) starts at 200 ms.
  if (!WebPAnimEncoderAdd(encoder_->Handle, &picture, frames_ * frameMs_, &config)) {
    throw PictureError(std::string("Can't encode a WebP frame: ") +
                       WebPAnimEncoderGetError(encoder_->Handle));
  }
  ++frames_;
}

void WebpAnimation::Write(const std::string& path) {
  // The closing call gives the last frame its duration.
  if (!WebPAnimEncoderAdd(encoder_->Handle, nullptr, frames_ * frameMs_, nullptr)) {
    throw PictureError("Can't encode " + path + ": " + WebPAnimEncoderGetError(encoder_->Handle));
  }
  // The data is initialised before its guard exists, so clearing it after an early throw frees
  // nothing.
  WebPData data;
  WebPDataInit(&data);
  DataGuard guard{data};
  if (!WebPAnimEncoderAssemble(encoder_->Handle, &data))
    throw PictureError("Can't encode " + path + ": " + WebPAnimEncoderGetError(encoder_->Handle));
  const std::string error = WriteFileAtomically(path, data.bytes, data.size);
  if (!error.empty()) throw PictureError("Can't write " + path + ": " + error);
}

}  // namespace qe
