/*
 * Decodes and encodes JPEG through libjpeg-turbo's TurboJPEG API. DecodeJpeg reads the header,
 * checks the stored size against the picture limits and picks a decoder reduction. It then scans
 * the header segments for the EXIF orientation and the Adobe marker, decodes to RGB or CMYK,
 * converts CMYK to RGB and turns the result upright. ReadJpeg and ReadJpegReduced read the file
 * whole and pass it to DecodeJpeg, while WriteJpeg encodes with EncodeJpeg and hands the bytes to
 * WriteFileAtomically. Handles and the encoder's buffer are held by unique_ptr deleters, so every
 * throw still releases them.
 */
#include "codecs/jpeg.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "codecs/cmyk.h"
#include "codecs/file_io.h"
#include "codecs/jpeg_markers.h"
#include "codecs/orientation.h"
#include "codecs/picture_limits.h"

namespace qe {

namespace {

// Lets a unique_ptr destroy the TurboJPEG handle when it leaves scope, on the throwing paths too.
struct HandleCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, HandleCloser>;

// The encoder allocates its output itself, so it is released through tjFree.
struct BufferFree {
  void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// The decoder's own reduction that leaves the fewest pixels while both sides stay at least
// min(side, atLeast); none when atLeast is 0.
tjscalingfactor ReductionFor(int width, int height, int atLeast) {
  tjscalingfactor best{1, 1};
  // A zero or negative atLeast keeps the full size.
  if (atLeast <= 0) return best;
  int count = 0;
  const tjscalingfactor* factors = tjGetScalingFactors(&count);
  for (int i = 0; factors != nullptr && i < count; ++i) {
    const tjscalingfactor f = factors[i];
    // Compares fractions by cross-multiplying. With best at 1/2, the factor 3/8 gives 3*2 = 6 <
    // 1*8 = 8, so it is tried. Because best starts at 1/1, factors above one are never taken.
    if (f.num * best.denom >= best.num * f.denom) continue;  // not smaller than the best so far
    // TJSCALED rounds up. For 4000 x 3000 with atLeast 1000, 3/8 gives 1500 x 1125 and passes, but
    // 1/4 gives 1000 x 750, and 750 < min(3000, 1000), so it fails.
    if (TJSCALED(width, f) >= std::min(width, atLeast) &&
        TJSCALED(height, f) >= std::min(height, atLeast)) {
      best = f;
    }
  }
  return best;
}

}  // namespace

Bitmap DecodeJpeg(const std::uint8_t* data, std::size_t size, const std::string& path,
                  int atLeast) {
  TjHandle handle(tjInitDecompress());
  if (!handle) throw PictureError("Can't decode " + path);
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling, &colorspace) !=
          0 ||
      width <= 0 || height <= 0) {
    throw PictureError("Not a JPEG picture: " + path + " (" + tjGetErrorStr2(handle.get()) + ")");
  }
  // The stored size is checked before any reduction, so a picture beyond the limits is refused
  // even when a reduced decode would be small.
  CheckPictureSize(width, height, path);
  const tjscalingfactor reduction = ReductionFor(width, height, atLeast);
  // The buffer and the row count must use the size the decoder will really produce.
  width = TJSCALED(width, reduction);
  height = TJSCALED(height, reduction);
  const JpegMarkers markers = ScanJpegMarkers(data, size);
  // Print pictures hold four inks, which the decoder only hands out as they are stored.
  const bool cmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
  Bitmap bitmap;
  bitmap.Width = width;
  bitmap.Height = height;
  // Four bytes a pixel while CMYK, three for RGB. A pitch of 0 tells the decoder that the rows lie
  // packed at width times pixel size.
  bitmap.Pixels.resize(static_cast<std::size_t>(width) * height * (cmyk ? 4 : 3));
  // Warnings (a truncated file, corrupt data) count as failures: the picture is incomplete.
  if (tjDecompress2(handle.get(), data, size, bitmap.Pixels.data(), width, 0, height,
                    cmyk ? TJPF_CMYK : TJPF_RGB, TJFLAG_ACCURATEDCT) != 0) {
    throw PictureError("Damaged JPEG picture: " + path + " (" + tjGetErrorStr2(handle.get()) + ")");
  }
  // The Adobe flag tells the conversion whether the inks are stored inverted.
  if (cmyk) ConvertCmykToRgb(bitmap.Pixels, markers.AdobeMarker);
  // Orientation comes last, after any CMYK conversion, because ApplyExifOrientation copies three
  // bytes a pixel.
  return ApplyExifOrientation(std::move(bitmap), markers.Orientation);
}

Bitmap ReadJpeg(const std::string& path) {
  return ReadJpegReduced(path, 0);
}

Bitmap ReadJpegReduced(const std::string& path, int atLeast) {
  const std::vector<std::uint8_t> data = ReadPictureFile(path);
  return DecodeJpeg(data.data(), data.size(), path, atLeast);
}

std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality, const std::string& name) {
  if (bitmap.Empty()) throw PictureError("Can't write an empty picture to " + name);
  TjHandle handle(tjInitCompress());
  if (!handle) throw PictureError("Can't encode " + name);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const int result = tjCompress2(handle.get(), bitmap.Pixels.data(), bitmap.Width, 0, bitmap.Height,
                                 TJPF_RGB, &buffer, &size, TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
  // Ownership is taken before the result is checked, so a buffer left by a failed encode is still
  // freed.
  std::unique_ptr<unsigned char, BufferFree> owned(buffer);
  if (result != 0) {
    throw PictureError("Can't encode " + name + " (" + tjGetErrorStr2(handle.get()) + ")");
  }
  // Copied into a vector, so callers never deal with the library's allocator.
  return std::vector<std::uint8_t>(owned.get(), owned.get() + size);
}

void WriteJpeg(const std::string& path, const Bitmap& bitmap, int quality) {
  const std::vector<std::uint8_t> encoded = EncodeJpeg(bitmap, quality, path);
  const std::string error = WriteFileAtomically(path, encoded.data(), encoded.size());
  if (!error.empty()) throw PictureError("Can't write " + path + ": " + error);
}

}  // namespace qe
