#pragma once
// Averaging the passes of a high-quality picture. Each pass is read back from the colour buffer
// and summed exactly in integers, so the average is that of the stored colour values whatever
// the buffer's encoding (an sRGB window averages in linear light through GL's own accumulation
// buffer; a framebuffer object does not). Window and headless rendering thus give one picture.

#include <cstdint>
#include <span>
#include <vector>

namespace qe {

// Sums of 8-bit values in 16 bits hold this many passes exactly.
inline constexpr std::uint32_t kMostAccumulatedPasses = 257;

// The summing path on its own: first pass loads, later passes add, the average rounds to the
// nearest value with halves up.
void LoadPass(std::span<const std::uint8_t> pass, std::span<std::uint16_t> sums);
void AddPass(std::span<const std::uint8_t> pass, std::span<std::uint16_t> sums);
void AveragePasses(std::span<const std::uint16_t> sums, std::uint32_t passes,
                   std::span<std::uint8_t> average);

class AccumulationBuffer {
 public:
  // Reads the colour buffer's lower-left width x height pixels as the first pass.
  void Load(int width, int height);
  // Reads the colour buffer and adds it; a size other than the loaded one starts over. Passes
  // beyond kMostAccumulatedPasses are left out.
  void Add(int width, int height);
  // Draws the average of the passes so far into the colour buffer and keeps it as the picture.
  void Return();
  // Draws the kept picture again when it has this size; false when it has not.
  bool DrawPicture(int width, int height) const;

  // The kept picture: RGBA bytes, bottom row first; empty before the first Return.
  const std::vector<std::uint8_t>& Picture() const { return picture_; }
  int PictureWidth() const { return pictureWidth_; }
  int PictureHeight() const { return pictureHeight_; }
  std::uint32_t Passes() const { return passes_; }

 private:
  std::vector<std::uint8_t> pass_;
  std::vector<std::uint16_t> sums_;
  std::uint32_t passes_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> picture_;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
};

}  // namespace qe
