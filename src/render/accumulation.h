#pragma once
// Averaging the passes of a high-quality picture. Each pass is read back and summed exactly, as
// stored colour values, and the program averages them: GL's own accumulation buffer averages in
// linear light on an sRGB window but not on a framebuffer object, and window and headless
// rendering must give one picture.

#include <cstdint>
#include <span>
#include <vector>

#include "render/pass_target.h"

namespace qe {

// The most passes one picture sums; later ones are left out.
inline constexpr std::uint32_t kMostAccumulatedPasses = 64;

// The summing on its own: the first pass loads, later passes add, the average rounds to the
// nearest value with halves up.
void LoadPass(std::span<const std::uint8_t> pass, std::span<std::uint16_t> sums);
void AddPass(std::span<const std::uint8_t> pass, std::span<std::uint16_t> sums);
void AveragePasses(std::span<const std::uint16_t> sums, std::uint32_t passes,
                   std::span<std::uint8_t> average);

class AccumulationBuffer {
 public:
  // Draws the passes that follow into buffers of its own (see PassTarget), cleared; without
  // them they go to the current colour buffer as they are.
  void BeginPasses(int width, int height);
  // Takes the colour buffer's lower-left width x height pixels as the first pass.
  void Load(int width, int height);
  // Adds the colour buffer as one more pass; a size other than the first pass's starts over.
  void Add(int width, int height);
  // Ends the passes, draws their average into the colour buffer bound before them and keeps it
  // as the picture.
  void Return();
  // Draws the kept picture again when it has this size; false when it has not.
  bool DrawPicture(int width, int height) const;

  // The kept picture: RGB bytes, bottom row first; empty before the first Return.
  const std::vector<std::uint8_t>& Picture() const { return picture_; }
  std::uint32_t Passes() const { return passes_; }

 private:
  PassTarget target_;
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
