#pragma once
// Texture objects: an RGBA pixel buffer with power-of-two sides that is filled from a picture,
// handed to GL as a mipmapped texture and then released, and the GL texture name that owns it.

#include <cstdint>
#include <string>
#include <vector>

#include "codecs/bitmap.h"

namespace qe {

class TCGTexture {
 public:
  // The GL half of construction, on the texture bound at the time: repeat in both directions,
  // nearest filters, modulate.
  void InitializeBoundTexture();

  // Both round up to the next power of two (0 gives 1) and size the buffer to Width x Height.
  void SetWidth(int w);
  void SetHeight(int h);

  // Element x + y * Width; row 0 is the picture's bottom row.
  std::uint8_t* PixelAddress(int x, int y);
  int Count() const { return static_cast<int>(Data.size() / 4); }

  void SetWrapS(bool repeat);
  void SetWrapT(bool repeat);
  void SetMinFilter(bool linear);
  void SetMagFilter(bool linear);

  // Builds the mipmapped texture from the buffer on the bound texture, then releases the buffer
  // down to one element; Width and Height stay.
  void Upload();

  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Data;  // Count elements of four bytes R, G, B, A
  bool WrapS = true;
  bool WrapT = true;
  bool MinLinear = false;
  bool MagLinear = false;
};

// No texture side exceeds what the preparation of pictures makes, nor what the driver takes.
inline constexpr int kLargestTextureSide = 1024;
// kLargestTextureSide, or the driver's maximum texture size when that is smaller (needs a
// current GL context; without one the program's own limit applies).
int LargestTextureSide();
// The texture side for a picture side: the next power of two, at most largest.
int TextureSideOf(int length, int largest);

// Fills a texture from a picture: sides that are not powers of two are scaled up to the next ones
// first (nearest pixel) so the whole texture is covered by the picture; sides above the largest
// texture side are averaged down to it.
void LoadFromBitmap(TCGTexture& texture, const Bitmap& bitmap, int mode = 0);
// Decodes a JPEG file into the texture. Throws PictureError when the file cannot be decoded.
void LoadJPEGTexture(TCGTexture& texture, const std::string& path);
void LoadConvertedJPEG(TCGTexture& texture, const std::string& path, int mode);

class TKGLTextureObject {
 public:
  // Makes a GL texture name, binds it and sets up its texture parameters.
  TKGLTextureObject();
  ~TKGLTextureObject();
  TKGLTextureObject(const TKGLTextureObject&) = delete;
  TKGLTextureObject& operator=(const TKGLTextureObject&) = delete;

  void Bind();
  void Unbind();
  // Uploads the pixels (repeating in both directions) and unbinds.
  void Prepare();

  TCGTexture Texture;
  std::uint32_t GLName = 0;
};

}  // namespace qe
