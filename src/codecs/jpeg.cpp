#include "codecs/jpeg.h"

#include <turbojpeg.h>

#include <cerrno>
#include <cstring>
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

struct HandleCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, HandleCloser>;

struct BufferFree {
  void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

}  // namespace

Bitmap ReadJpeg(const std::string& path) {
  std::vector<std::uint8_t> data;
  if (!ReadWholeFile(path, data))
    throw PictureError("Can't read " + path + ": " + std::strerror(errno));
  return DecodeJpeg(data.data(), data.size(), path);
}

Bitmap DecodeJpeg(const std::uint8_t* data, std::size_t size, const std::string& path) {
  TjHandle handle(tjInitDecompress());
  if (!handle) throw PictureError("Can't decode " + path);
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling, &colorspace) !=
          0 ||
      width <= 0 || height <= 0) {
    throw PictureError("Not a JPEG picture: " + path + " (" + tjGetErrorStr2(handle.get()) + ")");
  }
  CheckPictureSize(width, height, path);
  const JpegMarkers markers = ScanJpegMarkers(data, size);
  // Print pictures hold four inks, which the decoder only hands out as they are stored.
  const bool cmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
  Bitmap bitmap;
  bitmap.Width = width;
  bitmap.Height = height;
  bitmap.Pixels.resize(static_cast<std::size_t>(width) * height * (cmyk ? 4 : 3));
  // Warnings (a truncated file, corrupt data) count as failures: the picture is incomplete.
  if (tjDecompress2(handle.get(), data, size, bitmap.Pixels.data(), width, 0, height,
                    cmyk ? TJPF_CMYK : TJPF_RGB, TJFLAG_ACCURATEDCT) != 0) {
    throw PictureError("Damaged JPEG picture: " + path + " (" + tjGetErrorStr2(handle.get()) + ")");
  }
  if (cmyk) ConvertCmykToRgb(bitmap.Pixels, markers.AdobeMarker);
  return ApplyExifOrientation(std::move(bitmap), markers.Orientation);
}

void WriteJpeg(const std::string& path, const Bitmap& bitmap, int quality) {
  if (bitmap.Empty()) throw PictureError("Can't write an empty picture to " + path);
  TjHandle handle(tjInitCompress());
  if (!handle) throw PictureError("Can't encode " + path);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const int result = tjCompress2(handle.get(), bitmap.Pixels.data(), bitmap.Width, 0, bitmap.Height,
                                 TJPF_RGB, &buffer, &size, TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
  std::unique_ptr<unsigned char, BufferFree> owned(buffer);
  if (result != 0) {
    throw PictureError("Can't encode " + path + " (" + tjGetErrorStr2(handle.get()) + ")");
  }
  const std::string error = WriteFileAtomically(path, owned.get(), size);
  if (!error.empty()) throw PictureError("Can't write " + path + ": " + error);
}

}  // namespace qe
