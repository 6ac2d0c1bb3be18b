#include "render/accumulation.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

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

void AccumulationBuffer::Free::operator()(void* memory) const {
  std::free(memory);
}

void AccumulationBuffer::BeginPasses(int width, int height) {
  if (!inPlace_) {
    target_.Begin(width, height);
    return;
  }
  // As PassTarget::Begin leaves its own buffers.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

template <bool kLoad>
void AccumulationBuffer::SumColourBuffer() {
  const std::size_t rowValues = static_cast<std::size_t>(width_) * 3;
  const int stripRows = StripRows(width_);
  for (int y = 0; y < height_; y += stripRows) {
    const int rows = std::min(stripRows, height_ - y);
    ReadColourRows(y, width_, rows, strip_);
    const std::span<std::uint16_t> sums(sums_.get() + y * rowValues, rows * rowValues);
    kLoad ? LoadPass(strip_, sums) : AddPass(strip_, sums);
  }
}

void AccumulationBuffer::Load(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const std::size_t values = static_cast<std::size_t>(width_) * height_ * 3;
  if (!sums_ || values != values_) {
    sums_.reset();
    sums_.reset(static_cast<std::uint16_t*>(std::malloc(std::max<std::size_t>(values, 1) * 2)));
    if (!sums_) throw std::bad_alloc();
    values_ = values;
  }
  SumColourBuffer<true>();
  passes_ = 1;
}

void AccumulationBuffer::Add(int width, int height) {
  if (passes_ == 0 || !sums_ || width != width_ || height != height_) {
    Load(width, height);
    return;
  }
  if (passes_ >= kMostAccumulatedPasses) return;
  SumColourBuffer<false>();
  ++passes_;
}

void AccumulationBuffer::Return() {
  if (!inPlace_) target_.End();
  if (sums_) {
    // Each average byte lands at or before the sum it comes from, so the sums turn into the picture
    // front to back in their own memory; shrinking that memory to the picture then gives back the
    // rest without a copy (a whole picture beside whole sums would be a large picture's peak).
    // Past the first chunk, source and target no longer overlap and the loop is vectorised.
    auto* bytes = reinterpret_cast<std::uint8_t*>(sums_.get());
    constexpr std::size_t kChunk = 1 << 16;
    for (std::size_t i = 0; i < values_; i += kChunk) {
      const std::size_t n = std::min(kChunk, values_ - i);
      AveragePasses({sums_.get() + i, n}, passes_, {bytes + i, n});
    }
    void* shrunk = std::realloc(sums_.get(), std::max<std::size_t>(values_, 1));
    if (shrunk != nullptr) static_cast<void>(sums_.release());
    picture_.reset(static_cast<std::uint8_t*>(shrunk != nullptr ? shrunk : sums_.release()));
    pictureBytes_ = values_;
    values_ = 0;
    pictureWidth_ = width_;
    pictureHeight_ = height_;
  }
  DrawPicture(width_, height_);
}

bool AccumulationBuffer::DrawPicture(int width, int height) const {
  if (pictureBytes_ == 0 || width != pictureWidth_ || height != pictureHeight_) return false;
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
  // In strips, each finished at once: the driver turns the pixels it is given into a texture that
  // lives until it has drawn it, which for a whole large picture would cost more than the picture.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; y += StripRows(width)) {
    glWindowPos2i(0, y);
    glDrawPixels(width, std::min(StripRows(width), height - y), GL_RGB, GL_UNSIGNED_BYTE,
                 picture_.get() + y * rowBytes);
    glFinish();
  }
  glPopAttrib();
  return true;
}

}  // namespace qe
