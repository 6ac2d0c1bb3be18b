/*
 * Turns decoded pictures into GL textures. A picture is first fitted to power-of-two sides no
 * larger than the driver or program limit, then converted into the RGBA buffer of a TCGTexture. A
 * TKGLTextureObject owns one GL texture name: its constructor binds the name and sets the default
 * parameters, and Prepare binds it again and uploads the buffer as a mipmapped texture. After the
 * upload only the sizes and flags stay on the CPU side, so the pixels must be loaded before
 * Prepare is called.
 */
#include "engine/texture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <optional>

#include "codecs/jpeg.h"
#include "engine/nearest_resize.h"
#include "engine/texture_conversion.h"

namespace qe {

// Acts on whatever texture is bound, so the caller must bind first, as the TKGLTextureObject
// constructor does.
void TCGTexture::InitializeBoundTexture() {
  SetWrapS(true);
  SetWrapT(true);
  SetMinFilter(false);
  SetMagFilter(false);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// The buffer uses the current Height. If Height is still 0, the buffer stays empty until SetHeight
// runs. Example: SetWidth(300) gives Width 512.
void TCGTexture::SetWidth(int w) {
  Width = RoundUpToPowerOfTwo(w);
  Data.resize(static_cast<std::size_t>(Width) * Height * 4);
}

void TCGTexture::SetHeight(int h) {
  Height = RoundUpToPowerOfTwo(h);
  Data.resize(static_cast<std::size_t>(Width) * Height * 4);
}

std::uint8_t* TCGTexture::PixelAddress(int x, int y) {
  return Data.data() + (static_cast<std::size_t>(y) * Width + x) * 4;
}

void TCGTexture::SetWrapS(bool repeat) {
  WrapS = repeat;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP);
}

void TCGTexture::SetWrapT(bool repeat) {
  WrapT = repeat;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP);
}

void TCGTexture::SetMinFilter(bool linear) {
  MinLinear = linear;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
}

void TCGTexture::SetMagFilter(bool linear) {
  MagLinear = linear;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
}

void TCGTexture::Upload() {
  // Wrap and filter modes belong to the GL texture object, so the stored flags are applied again
  // to the texture bound now.
  SetWrapS(WrapS);
  SetWrapT(WrapT);
  SetMinFilter(MinLinear);
  SetMagFilter(MagLinear);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  // A texture that received no pixels stays empty rather than reading past its buffer.
  if (Width > 0 && Height > 0 && Data.size() >= static_cast<std::size_t>(Width) * Height * 4) {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // Rows are tightly packed RGBA bytes, so no row padding is assumed. The push and pop restore
    // the caller's unpack state.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA8, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE,
                      Data.data());
    glPopClientAttrib();
  }
  // Texturing is switched on even when no pixels were uploaded.
  glEnable(GL_TEXTURE_2D);
  // One zeroed element stays, so Count returns 1 after an upload.
  Data.assign(4, 0);
  Data.shrink_to_fit();
}

int LargestTextureSide() {
  GLint driver = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driver);
  // Without a context the query leaves 0 and the program limit applies. A driver maximum of 512
  // gives 512.
  return driver > 0 ? std::min<int>(driver, kLargestTextureSide) : kLargestTextureSide;
}

int TextureSideOf(int length, int largest) {
  return std::min(RoundUpToPowerOfTwo(length), largest);
}

void LoadFromBitmap(TCGTexture& texture, const Bitmap& bitmap, int mode) {
  if (bitmap.Empty()) throw PictureError("The picture is empty");
  const int largest = LargestTextureSide();
  const int width = TextureSideOf(bitmap.Width, largest);
  // Example with largest 1024: a 3000 x 700 picture gets sides 1024 and 1024, because 700 rounds
  // up to 1024.
  const int height = TextureSideOf(bitmap.Height, largest);
  std::optional<Bitmap> reduced, grown;
  if (bitmap.Width > width || bitmap.Height > height) {
    // A picture put into the book folder by hand can be far larger than any the program makes:
    // averaging it down keeps the texture's memory bounded and its detail smooth.
    reduced = ReduceByArea(bitmap, std::min(bitmap.Width, width), std::min(bitmap.Height, height));
  }
  const Bitmap& small = reduced ? *reduced : bitmap;
  if (width != small.Width || height != small.Height) grown = ResizeNearest(small, width, height);
  const Bitmap& picture = grown ? *grown : small;
  texture.SetWidth(picture.Width);
  texture.SetHeight(picture.Height);
  // The sides are already powers of two, so SetWidth and SetHeight keep them and size the buffer.
  // ConvertPicture then replaces the buffer with one of the same size.
  texture.Data = ConvertPicture(picture, mode);
}

void LoadJPEGTexture(TCGTexture& texture, const std::string& path) {
  LoadFromBitmap(texture, ReadJpegReduced(path, LargestTextureSide()));
}

void LoadConvertedJPEG(TCGTexture& texture, const std::string& path, int mode) {
  LoadFromBitmap(texture, ReadJpegReduced(path, LargestTextureSide()), mode);
}

TKGLTextureObject::TKGLTextureObject() {
  GLuint name = 0;
  glGenTextures(1, &name);
  GLName = name;
  // Binding first makes InitializeBoundTexture set its parameters on this new name.
  Bind();
  Texture.InitializeBoundTexture();
}

TKGLTextureObject::~TKGLTextureObject() {
  const GLuint name = GLName;
  // Deletes the name on whatever context is current.
  glDeleteTextures(1, &name);
}

void TKGLTextureObject::Bind() {
  glBindTexture(GL_TEXTURE_2D, GLName);
}

void TKGLTextureObject::Unbind() {
  glBindTexture(GL_TEXTURE_2D, 0);
}

void TKGLTextureObject::Prepare() {
  Bind();  // the parameters and pixels go to this object's texture whatever was bound since
  Texture.SetWrapS(true);
  Texture.SetWrapT(true);
  Texture.Upload();
  Unbind();
}

}  // namespace qe
