#pragma once
// The picture of a cover, drawn headless as the main window shows it right after opening the
// cover, without changing the cover or its book folder.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/error.h"
#include "app/load_failure.h"
#include "codecs/bitmap.h"
#include "codecs/rgba_png.h"
#include "render/random_rotation.h"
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

// The factors of --smooth: the frame is drawn that many times larger and reduced.
inline constexpr int kMostSmoothing = 4;

struct CoverRenderOptions {
  std::optional<PictureSize> Size;  // the cover's picture size when not given
  int Passes = 0;                   // high-quality passes; 0 draws one normal frame
  std::uint32_t Seed = UniformRandom::kDefaultSeed;
  bool StencilFix = false;  // "Stencil Reflection fix"
  bool FloorV2 = false;     // "Floor v.2"
  // Drawn at this many times the size (each side at most 8192) and reduced with Lanczos3: clean
  // edges without the jitter of the high-quality passes. 1 draws at the size itself.
  int Smoothing = 1;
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

// A frame drawn larger for smoothing, reduced to size with Lanczos3, each value divided by its
// weights' sum so that plain areas keep their colour.
Bitmap ReduceSmoothed(const Bitmap& frame, const PictureSize& size);

// The size the frame is drawn at: the picture's size times the smoothing. Throws InputError when
// a side would pass 8192.
PictureSize DrawingSize(const PictureSize& size, int smoothing);

class HeadlessSession;

// Draws covers one after another on one headless session: the context, the log and the shipped
// resources are made once, and every picture is the one a fresh session would draw.
class CoverRenderer {
 public:
  explicit CoverRenderer(Program& program);
  ~CoverRenderer();
  CoverRenderer(const CoverRenderer&) = delete;
  CoverRenderer& operator=(const CoverRenderer&) = delete;

  // Starts the session on the first call (log lines, configuration, default resources) and
  // loads the cover's pictures from its book folder, reading them only. Throws as RenderCover.
  void Load(const tCover& cover, const CoverRenderOptions& options);
  // The loaded cover at RenderSize, with the saved view (Turn, Tilt and Zoom replace its angles
  // and zoom) turned spin degrees further about the vertical axis, no rotation, at the time the
  // host's clock gives. Top row first.
  Bitmap Draw(double spin = 0);
  // The same without the background picture and colour: alpha 0 where nothing is drawn, the
  // coverage of shadow, reflection and edges in between.
  RgbaBitmap DrawTransparent(double spin = 0);
  // Called before each drawing of a picture with its number and how many the picture takes
  // (two for a transparent one), so progress can be shown over the whole picture.
  std::function<void(int drawing, int drawings)> OnDrawing;

  // Whether the session (and its GL context) could be started.
  bool Started() const { return session_ != nullptr; }

 private:
  Bitmap DrawOver(double spin, bool background, std::uint32_t backColour, int drawing = 0,
                  int drawings = 1);
  // The drawn frame reduced to the picture's size.

  Program& program_;
  std::unique_ptr<HeadlessSession> session_;
  CoverRenderOptions options_;
  PictureSize size_;
  PictureSize drawing_;
  float savedSpin_ = 0;
  bool drawBackground_ = false;
  std::uint32_t backColour_ = 0;
  // The random source as a fresh session holds it before its first frame.
  UniformRandom startRandom_;
  RandomRotation startRotation_;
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
