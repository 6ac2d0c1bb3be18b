#include "render/accumulation.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "render/read_frame.h"

namespace qe {

namespace {

// Sixteen values at a time; written with vector types so the add is vectorised whatever the
// optimisation level.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Words16 = std::uint16_t __attribute__((vector_size(32)));

template <bool kLoad>
void SumPass(std::span<const std::uint8_t> pass, std::span<std::uint16_t> sums) {
  const std::size_t n = std::min(pass.size(), sums.size());
  const std::uint8_t* in = pass.data();
  std::uint16_t* out = sums.data();
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    Bytes16 bytes;
    std::memcpy(&bytes, in + i, sizeof bytes);
    Words16 words = __builtin_convertvector(bytes, Words16);
    if (!kLoad) {
      Words16 sum;
      std::memcpy(&sum, out + i, sizeof sum);
      words += sum;
    }
    std::memcpy(out + i, &words, sizeof words);
  }
  for (; i < n; ++i) out[i] = static_cast<std::uint16_t>(kLoad ? in[i] : out[i] + in[i]);
}

}  // namespace

void LoadPass(std::span<const std::uint8_t> pass, std::span<std::uint16_t> sums) {
  SumPass<true>(pass, sums);
}

void AddPass(std::span<const std::uint8_t> pass, std::span<std::uint16_t> sums) {
  SumPass<false>(pass, sums);
}

void AveragePasses(std::span<const std::uint16_t> sums, std::uint32_t passes,
                   std::span<std::uint8_t> average) {
  const std::size_t n = std::min(sums.size(), average.size());
  if (passes == 0) {
    std::fill_n(average.begin(), n, std::uint8_t{0});
    return;
  }
  const std::uint64_t half = passes / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t value = (std::uint64_t{sums[i]} + half) / passes;
    average[i] = static_cast<std::uint8_t>(std::min<std::uint64_t>(value, 255));
  }
}

void AccumulationBuffer::BeginPasses(int width, int height) {
  target_.Begin(width, height);
}

void AccumulationBuffer::Load(int width, int height) {
  width_ = width;
  height_ = height;
  ReadColourBuffer(width, height, pass_);
  sums_.resize(pass_.size());
  LoadPass(pass_, sums_);
  passes_ = 1;
}

void AccumulationBuffer::Add(int width, int height) {
  if (passes_ == 0 || width != width_ || height != height_) {
    Load(width, height);
    return;
  }
  if (passes_ >= kMostAccumulatedPasses) return;
  ReadColourBuffer(width, height, pass_);
  AddPass(pass_, sums_);
  ++passes_;
}

void AccumulationBuffer::Return() {
  target_.End();
  picture_.resize(sums_.size());
  AveragePasses(sums_, passes_, picture_);
  pictureWidth_ = width_;
  pictureHeight_ = height_;
  DrawPicture(width_, height_);
}

bool AccumulationBuffer::DrawPicture(int width, int height) const {
  if (picture_.empty() || width != pictureWidth_ || height != pictureHeight_) return false;
  RawPixelTransfer raw;
  // Only the pixels themselves: nothing on the way may test, blend, texture or mask them.
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_PIXEL_MODE_BIT);
  for (const GLenum cap :
       {GL_TEXTURE_2D, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST,
        GL_ALPHA_TEST, GL_FOG, GL_SCISSOR_TEST, GL_COLOR_LOGIC_OP, GL_CLIP_PLANE0, GL_CLIP_PLANE1,
        GL_CLIP_PLANE2, GL_CLIP_PLANE3, GL_CLIP_PLANE4, GL_CLIP_PLANE5})
    glDisable(cap);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glPixelZoom(1, 1);
  glWindowPos2i(0, 0);
  glDrawPixels(width, height, GL_RGB, GL_UNSIGNED_BYTE, picture_.data());
  glPopAttrib();
  return true;
}

}  // namespace qe
