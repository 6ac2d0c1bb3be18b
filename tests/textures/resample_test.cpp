/*
 * Tests Resample. It checks that channel sums clamp and round ties to even, that enlarging lines
 * up the corners, that shrinking keeps the picture the right way round, and that one-pixel sides
 * and empty pictures are handled. The main test checks that every filter in FilterCatalogue, with
 * each thread count and each wide setting, gives exactly the bytes of ResampleReference. Random
 * and flat pictures come from the helpers below.
 */
#include "textures/resample.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "textures/resample_channel.h"
#include "textures/resample_reference.h"

namespace qe {
namespace {

// The fixed seed gives the same noise on every run, so any mismatch can be repeated.
Bitmap RandomPicture(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  Bitmap b(width, height);
  for (auto& byte : b.Pixels) byte = static_cast<std::uint8_t>(random());
  return b;
}

Bitmap Uniform(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Bitmap picture(width, height);
  for (size_t n = 0; n < picture.Pixels.size(); n += 3) {
    picture.Pixels[n] = r;
    picture.Pixels[n + 1] = g;
    picture.Pixels[n + 2] = b;
  }
  return picture;
}

// Formats a pixel as "r,g,b" so a failing check prints all three channels.
std::string PixelAt(const Bitmap& b, int x, int y) {
  const std::uint8_t* p = b.Row(y) + 3 * x;
  return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

// Weights are not normalised, so a flat area may come out a few percent darker or brighter.
void ExpectNearColour(const Bitmap& b, int x, int y, int r, int g, int bl) {
  const std::uint8_t* p = b.Row(y) + 3 * x;
  const int expected[3] = {r, g, bl};
  for (int c = 0; c < 3; ++c) {
    // The allowed error grows with the value: 1 for a channel of 3, 6 for a channel of 200.
    EXPECT_NEAR(p[c], expected[c], 1 + expected[c] / 40)
        << "channel " << c << " at " << x << "," << y;
  }
}

TEST(Resample, ChannelSumsClampAndRoundTiesToEven) {
  struct Case {
    float sum;
    int byte;
  };
  // Halfway sums go to the even byte: 254.5 gives 254, 253.5 gives 254, 0.5 gives 0 and 1.5 gives
  // 2. Anything outside 0 to 255 is clamped.
  const Case cases[] = {{255.6f, 255}, {-3.0f, 0},    {254.5f, 254}, {253.5f, 254},
                        {0.5f, 0},     {1.5f, 2},     {-0.4f, 0},    {255.0f, 255},
                        {99.49f, 99},  {99.51f, 100}, {1e9f, 255},   {-1e9f, 0}};
  for (const Case& c : cases) EXPECT_EQ(ChannelByte(c.sum), c.byte) << c.sum;
}

TEST(Resample, HalfwaySumsRoundToEvenInBothPasses) {
  // Triangle from 2 to 3 pixels puts the middle pixel halfway: sum = a / 2 + b / 2.
  struct Case {
    std::uint8_t a, b, middle;
  };
  // With 0 and 3 the middle sum is 1.5 and rounds to 2; with 0 and 1 it is 0.5 and rounds to 0.
  const Case cases[] = {{0, 1, 0}, {0, 3, 2}, {254, 255, 254}, {253, 254, 254}, {10, 11, 10}};
  for (const Case& c : cases) {
    Bitmap row(2, 1);
    row.Pixels = {c.a, c.a, c.a, c.b, c.b, c.b};
    // The middle pixel's red is byte 3 of the row and its blue is byte 5.
    const Bitmap wide = Resample(row, 3, 1, TriangleFilter, 1.0f);
    EXPECT_EQ(wide.Row(0)[3], c.middle) << int(c.a) << "+" << int(c.b);
    EXPECT_EQ(wide.Row(0)[5], c.middle);

    Bitmap column(1, 2);
    column.Pixels = {c.a, c.a, c.a, c.b, c.b, c.b};
    // In the one-pixel-wide result, row 1 byte 1 is the middle pixel's green.
    const Bitmap tall = Resample(column, 1, 3, TriangleFilter, 1.0f);
    EXPECT_EQ(tall.Row(1)[1], c.middle) << int(c.a) << "+" << int(c.b);
  }
}

TEST(Resample, EnlargingLinesUpTheCorners) {
  Bitmap source(2, 2);
  source.Pixels = {200, 10, 30, 40, 220, 60, 70, 80, 250, 15, 140, 90};
  // The scale is 255, so target 0 and target 255 fall exactly on source pixels 0 and 1. At those
  // points every other Lanczos3 weight is zero, so the corners are copied exactly.
  const Bitmap target = Resample(source, 256, 256, Lanczos3Filter, 3.0f);
  ASSERT_EQ(target.Width, 256);
  ASSERT_EQ(target.Height, 256);
  EXPECT_EQ(PixelAt(target, 0, 0), PixelAt(source, 0, 0));
  EXPECT_EQ(PixelAt(target, 255, 0), PixelAt(source, 1, 0));
  EXPECT_EQ(PixelAt(target, 0, 255), PixelAt(source, 0, 1));
  EXPECT_EQ(PixelAt(target, 255, 255), PixelAt(source, 1, 1));
}

TEST(Resample, ShrinkingKeepsEachQuarterInPlace) {
  // Four coloured quarters; a mirrored or shifted result puts a colour in the wrong quarter.
  Bitmap source(64, 48);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      std::uint8_t* p = source.Row(y) + 3 * x;
      // Red fills the left half, green the top half, and blue is constant.
      p[0] = x < 32 ? 250 : 5;
      p[1] = y < 24 ? 250 : 5;
      p[2] = 128;
    }
  }
  // Pixels 2 and 13 of 16 lie well inside their quarters, away from the blurred middle.
  const Bitmap target = Resample(source, 16, 16, Lanczos3Filter, 3.0f);
  ExpectNearColour(target, 2, 2, 250, 250, 128);
  ExpectNearColour(target, 13, 2, 5, 250, 128);
  ExpectNearColour(target, 2, 13, 250, 5, 128);
  ExpectNearColour(target, 13, 13, 5, 5, 128);
}

TEST(Resample, OnePixelHighOrWideSourcesAndTargetsWork) {
  struct Case {
    int fromW, fromH, toW, toH;
  };
  const Case cases[] = {{5, 1, 9, 1}, {5, 1, 5, 4}, {6, 7, 6, 1},     {6, 7, 1, 7},  {1, 1, 4, 4},
                        {1, 1, 1, 1}, {3, 1, 1, 1}, {1, 9, 256, 256}, {40, 30, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fromW) + "x" + std::to_string(c.fromH) + " -> " +
                 std::to_string(c.toW) + "x" + std::to_string(c.toH));
    // A flat colour must stay close to that colour even when a side is one pixel.
    const Bitmap flat =
        Resample(Uniform(c.fromW, c.fromH, 200, 100, 3), c.toW, c.toH, Lanczos3Filter, 3.0f);
    ASSERT_EQ(flat.Width, c.toW);
    ASSERT_EQ(flat.Height, c.toH);
    for (int y = 0; y < c.toH; ++y) {
      for (int x = 0; x < c.toW; ++x) ExpectNearColour(flat, x, y, 200, 100, 3);
    }
    const Bitmap noise = RandomPicture(c.fromW, c.fromH, 7);
    // These sizes must also match the reference exactly.
    EXPECT_EQ(Resample(noise, c.toW, c.toH, Lanczos3Filter, 3.0f).Pixels,
              test::ResampleReference(noise, c.toW, c.toH, Lanczos3Filter, 3.0f).Pixels);
  }
}

TEST(Resample, EmptySourceIsRefused) {
  for (const Bitmap& empty : {Bitmap(), Bitmap(0, 5), Bitmap(5, 0)}) {
    try {
      Resample(empty, 4, 4, Lanczos3Filter, 3.0f);
      ADD_FAILURE() << "no error for " << empty.Width << "x" << empty.Height;
    } catch (const PictureError& e) {
      EXPECT_STREQ(e.what(), "Source bitmap too small");
    }
  }
  // A zero target side is refused as well.
  EXPECT_THROW(Resample(Uniform(2, 2, 1, 2, 3), 0, 4, Lanczos3Filter, 3.0f), PictureError);
}

TEST(Resample, ThreadedResultEqualsThePlainOneByteForByte) {
  struct Case {
    int fromW, fromH, toW, toH;
  };
  const Case cases[] = {
      {37, 23, 64, 64},     // enlarging
      {300, 200, 128, 64},  // shrinking
      {50, 90, 128, 32},    // wider, shorter
      {9, 8, 9, 8},         // same size
      {17, 3, 5, 29},       // few rows, fewer than one strip
      {1000, 600, 256, 512},
      {40, 300, 30, 700},  // tall enlarging: rows are made and dropped many times over
      {60, 500, 20, 37},   // strong shrinking: each target row needs many rows
  };
  unsigned seed = 1;
  for (const Case& c : cases) {
    const Bitmap source = RandomPicture(c.fromW, c.fromH, seed++);
    for (const ResampleFilter& filter : FilterCatalogue()) {
      SCOPED_TRACE(std::string(filter.Name) + " " + std::to_string(c.fromW) + "x" +
                   std::to_string(c.fromH) + " -> " + std::to_string(c.toW) + "x" +
                   std::to_string(c.toH));
      const Bitmap expected =
          test::ResampleReference(source, c.toW, c.toH, filter.Function, filter.Support);
      // Each thread count and each setting of the wide option must give the same bytes.
      for (int threads : {1, 2, 3}) {
        for (bool wide : {true, false}) {
          const Bitmap fast = Resample(source, c.toW, c.toH, filter, {threads, wide});
          ASSERT_EQ(fast.Width, c.toW);
          ASSERT_EQ(fast.Height, c.toH);
          // The assert stops at the first mismatch so one bad case doesn't repeat for every later
          // combination.
          ASSERT_EQ(fast.Pixels, expected.Pixels) << threads << " threads, wide " << wide;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qe
