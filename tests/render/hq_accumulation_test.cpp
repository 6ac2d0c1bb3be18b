// Averaging the high-quality passes: exact sums of the stored values, the first pass loading,
// and the same average whether or not the colour buffer is sRGB-encoded.

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/egl_context.h"
#include "render/accumulation.h"
#include "render/read_frame.h"

namespace qe {
namespace {

TEST(Accumulation, AverageOfStoredValues) {
  struct Case {
    std::vector<std::uint8_t> passes;  // one value per pass
    std::uint8_t average;
  };
  const Case cases[] = {
      {{255, 0}, 128},                                                // 127.5: halves round up
      {{255, 0, 0, 0}, 64},                                           // 63.75
      {{1, 2, 2, 2}, 2},                                              // 1.75
      {{1, 1, 1, 2}, 1},                                              // 1.25
      {{10}, 10},                                                     // one pass is itself
      {std::vector<std::uint8_t>(kMostAccumulatedPasses, 255), 255},  // the most passes
  };
  for (const Case& c : cases) {
    std::vector<std::uint16_t> sums(4, 12345);  // whatever an earlier picture left
    for (std::size_t k = 0; k < c.passes.size(); ++k) {
      const std::vector<std::uint8_t> pass(4, c.passes[k]);
      k == 0 ? LoadPass(pass, sums) : AddPass(pass, sums);
    }
    std::vector<std::uint8_t> average(4);
    AveragePasses(sums, static_cast<std::uint32_t>(c.passes.size()), average);
    EXPECT_EQ(average, std::vector<std::uint8_t>(4, c.average)) << c.passes.size() << " passes";
  }
}

// A frame wide enough to be read back in several strips and summed in many pieces: the average
// made in the sums' own memory is the exact average of every value, in the picture kept, in the
// colour buffer and in the frame read back top row first.
TEST(Accumulation, LargeFrameAveragedExactlyEverywhere) {
  constexpr int kWidth = 2000;
  constexpr int kHeight = 300;
  constexpr int kPasses = 5;
  std::unique_ptr<HeadlessContext> context;
  ASSERT_NO_THROW(context = HeadlessContext::Create(kWidth, kHeight));
  ASSERT_GT(kHeight, StripRows(kWidth));
  const std::size_t values = std::size_t{kWidth} * kHeight * 3;
  std::vector<std::uint32_t> sums(values, 0);
  std::uint32_t noise = 7;
  std::vector<std::uint8_t> pass(values);
  AccumulationBuffer accumulation;
  for (int k = 0; k < kPasses; ++k) {
    for (std::size_t i = 0; i < values; ++i) {
      noise = noise * 1664525u + 1013904223u;
      pass[i] = static_cast<std::uint8_t>(noise >> 24);
      sums[i] += pass[i];
    }
    glWindowPos2i(0, 0);
    glDrawPixels(kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pass.data());
    k == 0 ? accumulation.Load(kWidth, kHeight) : accumulation.Add(kWidth, kHeight);
  }
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  accumulation.Return();

  std::vector<std::uint8_t> expected(values);
  for (std::size_t i = 0; i < values; ++i)
    expected[i] = static_cast<std::uint8_t>((sums[i] + kPasses / 2) / kPasses);
  const std::span<const std::uint8_t> kept = accumulation.Picture();
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), expected.begin(), expected.end()));
  std::vector<std::uint8_t> shown;
  ReadColourBuffer(kWidth, kHeight, shown);
  EXPECT_EQ(shown, expected);
  const Bitmap frame = ReadFrame(kWidth, kHeight);
  ASSERT_EQ(frame.Pixels.size(), values);
  const std::size_t row = std::size_t{kWidth} * 3;
  for (int y = 0; y < kHeight; ++y) {
    ASSERT_TRUE(std::equal(frame.Row(y), frame.Row(y) + row,
                           expected.begin() + static_cast<std::ptrdiff_t>((kHeight - 1 - y) * row)))
        << "row " << y;
  }
}

// A framebuffer with its own colour buffer of the given format, bound while it lives.
class ColourTarget {
 public:
  ColourTarget(GLenum format, int size) {
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size, size);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glViewport(0, 0, size, size);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    GLint encoding = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                          GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, &encoding);
    srgb_ = encoding == GL_SRGB;
  }
  ~ColourTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
  }
  bool Complete() const { return complete_; }
  bool Srgb() const { return srgb_; }

 private:
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  bool complete_ = false;
  bool srgb_ = false;
};

// Two passes, full red and black, averaged on a buffer of the given format with sRGB writing on
// as a window may have it. Returns the picture's first pixel as stored.
std::array<int, 3> AverageOfRedAndBlack(GLenum format, bool& srgb) {
  constexpr int kSize = 8;
  ColourTarget target(format, kSize);
  EXPECT_TRUE(target.Complete());
  srgb = target.Srgb();
  glEnable(GL_FRAMEBUFFER_SRGB);
  AccumulationBuffer accumulation;
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  accumulation.Load(kSize, kSize);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  accumulation.Add(kSize, kSize);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);  // the result must replace what the buffer holds
  accumulation.Return();
  EXPECT_TRUE(glIsEnabled(GL_FRAMEBUFFER_SRGB)) << "the caller's setting is restored";
  glDisable(GL_FRAMEBUFFER_SRGB);
  std::vector<std::uint8_t> rgb;
  ReadColourBuffer(kSize, kSize, rgb);
  return {rgb[0], rgb[1], rgb[2]};
}

TEST(Accumulation, SameAverageWhetherOrNotTheBufferIsSrgb) {
  std::unique_ptr<HeadlessContext> context;
  ASSERT_NO_THROW(context = HeadlessContext::Create(8, 8));
  bool srgb = true;
  const std::array<int, 3> plain = AverageOfRedAndBlack(GL_RGBA8, srgb);
  EXPECT_FALSE(srgb);
  const std::array<int, 3> encoded = AverageOfRedAndBlack(GL_SRGB8_ALPHA8, srgb);
  ASSERT_TRUE(srgb) << "the driver gave no sRGB colour buffer";
  // Averaging in linear light would give 188.
  EXPECT_EQ(plain, (std::array<int, 3>{128, 0, 0}));
  EXPECT_EQ(encoded, plain);
}

}  // namespace
}  // namespace qe
