#pragma once
// Averaging the passes of a high-quality picture. Each pass is read back and summed exactly, as
// stored colour values, and the program averages them: GL's own accumulation buffer averages in
// linear light on an sRGB window but not on a framebuffer object, and window and headless
// rendering must give one picture.

#include <cstddef>
#include <cstdint>
#include <memory>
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
  AccumulationBuffer() = default;
  AccumulationBuffer(const AccumulationBuffer&) = delete;
  AccumulationBuffer& operator=(const AccumulationBuffer&) = delete;

  // With true, the passes are drawn into the buffer bound when they begin, cleared, rather than
  // into buffers of their own; for a frame that is of the kind PassTarget makes and whose depth
  // and stencil nobody reads after the picture (a headless frame). Saves a frame's worth of
  // colour, depth and stencil.
  void DrawPassesInBoundBuffer(bool inPlace) { inPlace_ = inPlace; }
  // Draws the passes that follow into buffers of their own (see PassTarget), cleared; without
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
  std::span<const std::uint8_t> Picture() const { return {picture_.get(), pictureBytes_}; }
  std::uint32_t Passes() const { return passes_; }

 private:
  struct Free {
    void operator()(void* memory) const;
  };
  template <bool kLoad>
  void SumColourBuffer();

  PassTarget target_;
  bool inPlace_ = false;
  // The sums are read in strips, so no whole pass is ever held; the average is made in the sums'
  // own memory, which then shrinks to the picture (see Return).
  std::vector<std::uint8_t> strip_;
  std::unique_ptr<std::uint16_t[], Free> sums_;
  std::size_t values_ = 0;
  std::uint32_t passes_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<std::uint8_t[], Free> picture_;
  std::size_t pictureBytes_ = 0;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
};

}  // namespace qe
