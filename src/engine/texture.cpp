#include "engine/texture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <optional>

#include "codecs/jpeg.h"
#include "engine/nearest_resize.h"
#include "engine/texture_conversion.h"

namespace qe {

void TCGTexture::InitializeBoundTexture() {
  SetWrapS(true);
  SetWrapT(true);
  SetMinFilter(false);
  SetMagFilter(false);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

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
  SetWrapS(WrapS);
  SetWrapT(WrapT);
  SetMinFilter(MinLinear);
  SetMagFilter(MagLinear);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  // A texture that received no pixels stays empty rather than reading past its buffer.
  if (Width > 0 && Height > 0 && Data.size() >= static_cast<std::size_t>(Width) * Height * 4) {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA8, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE,
                      Data.data());
    glPopClientAttrib();
  }
  glEnable(GL_TEXTURE_2D);
  Data.assign(4, 0);
  Data.shrink_to_fit();
}

void LoadFromBitmap(TCGTexture& texture, const Bitmap& bitmap, int mode) {
  if (bitmap.Empty()) throw PictureError("The picture is empty");
  const int width = RoundUpToPowerOfTwo(bitmap.Width);
  const int height = RoundUpToPowerOfTwo(bitmap.Height);
  std::optional<Bitmap> scaled;
  if (width != bitmap.Width || height != bitmap.Height) {
    scaled = ResizeNearest(bitmap, width, height);
  }
  const Bitmap& picture = scaled ? *scaled : bitmap;
  texture.SetWidth(picture.Width);
  texture.SetHeight(picture.Height);
  texture.Data = ConvertPicture(picture, mode);
}

void LoadJPEGTexture(TCGTexture& texture, const std::string& path) {
  LoadFromBitmap(texture, ReadJpeg(path));
}

void LoadConvertedJPEG(TCGTexture& texture, const std::string& path, int mode) {
  LoadFromBitmap(texture, ReadJpeg(path), mode);
}

TKGLTextureObject::TKGLTextureObject() {
  GLuint name = 0;
  glGenTextures(1, &name);
  GLName = name;
  Bind();
  Texture.InitializeBoundTexture();
}

TKGLTextureObject::~TKGLTextureObject() {
  const GLuint name = GLName;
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
