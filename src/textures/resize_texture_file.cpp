/*
 * Turns a picture into a texture-sized JPEG. TextureTargetSize picks the sides, Resample with
 * Lanczos3 at support 3 or ResizeNearest makes the copy, and WriteJpeg writes it over the path.
 * SaveTexturePicture leaves out the resize when TextureNeedsResize says the picture already has a
 * texture size. Each step is announced through the optional log callback.
 */
#include "textures/resize_texture_file.h"

#include "codecs/jpeg.h"
#include "engine/nearest_resize.h"
#include "textures/filters.h"
#include "textures/resample.h"
#include "textures/texture_side.h"

namespace qe {

namespace {

constexpr int kTextureQuality = 100;

// An empty std::function throws bad_function_call when called, so it is checked first.
void Log(const LogLine& log, const std::string& line) {
  if (log) log(line);
}

}  // namespace

void ResizeTextureFile(const std::string& path, bool hqResizing, const LogLine& log) {
  ResizeTexturePicture(ReadJpeg(path), path, hqResizing, log);
}

void ResizeTexturePicture(const Bitmap& picture, const std::string& path, bool hqResizing,
                          const LogLine& log) {
  // Checked before either method runs, so the nearest-pixel path refuses an empty picture with the
  // same message as Resample.
  if (picture.Empty()) throw PictureError("Source bitmap too small");
  const TextureSize size = TextureTargetSize(picture.Width, picture.Height, hqResizing);
  const std::string sizeText =
      path + " to " + std::to_string(size.Width) + "x" + std::to_string(size.Height);
  Bitmap resized;
  if (hqResizing) {
    Log(log, "Lanzoch resizing " + sizeText);
    resized = Resample(picture, size.Width, size.Height, Lanczos3Filter, 3.0f);
  } else {
    Log(log, "Simple resizing " + sizeText);
    resized = ResizeNearest(picture, size.Width, size.Height);
  }
  // Logged only after resizing returns, so a failed resize shows no save line.
  Log(log, "Saving to " + path);
  WriteJpeg(path, resized, kTextureQuality);
}

void SaveTexturePicture(const Bitmap& picture, const std::string& path, bool hqResizing,
                        const std::string& savingPrefix, const LogLine& log) {
  Log(log, savingPrefix + path);
  if (TextureNeedsResize(picture.Width, picture.Height, hqResizing)) {
    ResizeTexturePicture(picture, path, hqResizing, log);
  } else {
    WriteJpeg(path, picture, kTextureQuality);
  }
}

}  // namespace qe
