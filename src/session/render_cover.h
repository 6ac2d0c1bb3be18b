#pragma once
// The picture of a cover, drawn headless as the main window shows it right after opening the
// cover, without changing the cover or its book folder.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/error.h"
#include "app/load_failure.h"
#include "codecs/bitmap.h"
#include "render/rng.h"
#include "session/main_picture_files.h"

namespace qe {

struct Program;
struct tCover;

struct PictureSize {
  int Width = 0;
  int Height = 0;
};

inline constexpr int kSmallestSide = 16;
inline constexpr int kLargestSide = 8192;

// Both sides within 16 ... 8192.
bool SizeAllowed(const PictureSize& size);

struct CoverRenderOptions {
  std::optional<PictureSize> Size;  // the cover's picture size when not given
  int Passes = 0;                   // high-quality passes; 0 draws one normal frame
  std::uint32_t Seed = UniformRandom::kDefaultSeed;
  bool StencilFix = false;  // "Stencil Reflection fix"
  bool FloorV2 = false;     // "Floor v.2"
  // Used in place of the cover's own main pictures where given, prepared as "Browse" prepares
  // them but in a temporary folder that is removed afterwards.
  MainPictureBitmaps Pictures;
  MainPictureFiles PictureFiles;  // their files, for the log
  // The camera for this picture in place of the saved one's: Yaw, Pitch and Zoom.
  std::optional<double> Turn;
  std::optional<double> Tilt;
  std::optional<double> Zoom;
  // For the log line "Rendering <CoverName> to <OutputName>".
  std::string CoverName;
  std::string OutputName;
};

// The size the cover draws at: the one asked for, else the background picture's size (a given
// background's, else the one the cover records, else that of its book folder's main3.jpg). Throws
// InputError when there is none, or it is outside the sides allowed.
PictureSize RenderSize(const tCover& cover, const std::string& appPath,
                       const CoverRenderOptions& options);

// Pictures or models that a picture needed and that could not be read, so it was not drawn.
class UnreadableFilesError : public Error {
 public:
  explicit UnreadableFilesError(std::vector<LoadFailure> failures);
  // One per file, in the order the loads failed.
  const std::vector<LoadFailure>& Failures() const { return failures_; }

 private:
  std::vector<LoadFailure> failures_;
};

// Starts a headless session for the program (log lines, configuration, default resources),
// loads the cover's pictures from its book folder (reading them only), and draws it at
// RenderSize with the saved view (Turn, Tilt and Zoom replace its angles and zoom) and no
// rotation, at the time the host's clock gives. Returns the picture, top row first. Throws
// UnreadableFilesError, before drawing, when a picture or model that the scene holds for the
// picture could not be read (a default resource, or one of the cover's own), and Error when no GL
// context can be had, the log can't be written, or a given picture can't be prepared.
Bitmap RenderCover(Program& program, const tCover& cover, const CoverRenderOptions& options);

}  // namespace qe
