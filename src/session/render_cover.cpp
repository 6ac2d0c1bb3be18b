#include "session/render_cover.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/error.h"
#include "app/program.h"
#include "codecs/picture_file.h"
#include "document/book_folder.h"
#include "document/cover_codes.h"
#include "document/cover_view.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "output/cut_out.h"
#include "render/camera.h"
#include "render/paint_frame.h"
#include "render/read_frame.h"
#include "session/headless_session.h"
#include "textures/filters.h"
#include "textures/load_item_texture.h"
#include "textures/main_picture_texture.h"
#include "textures/prepare_main_picture.h"
#include "textures/resample.h"
#include "textures/resample_contributors.h"
#include "textures/spine_picture.h"

namespace qe {

namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "quirelle-render-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr)
      throw Error("Can't create a temporary folder in " + pattern);
    path_ = pattern + "/";
  }
  ~TemporaryFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Main pictures 1 to 4, then every item's picture converted as its method asks. Opening a cover
// in the program re-encodes the main pictures into the book folder first; here they are only
// read. A picture that can't be loaded is reported by the scene's loaders.
void LoadCoverTexturesReadOnly(Program& program, tGLScene& scene) {
  const std::string folder = BookFolder(program.AppPath, program.Cover);
  program.LogEvent("Loading textures...");
  for (int n = 1; n <= kMainPictureCount; ++n) {
    const std::string file = MainPictureFile(folder, n);
    program.LogEvent("Loading " + file);
    LoadMainPictureTexture(scene, n, file);
  }
  for (int i = 0; i < program.Cover.ItemCount && i < kMaxItems; ++i)
    LoadItemTexture(program, scene, i);
}

// The given pictures in place of the cover's own; with a new "Cover", items that light the cover
// through their relief show the new one too.
void UseMainPictures(Program& program, tGLScene& scene, const MainPictureBitmaps& pictures,
                     const MainPictureFiles& files) {
  bool any = false;
  for (const Bitmap& picture : pictures) any = any || !picture.Empty();
  if (!any) return;
  TemporaryFolder temporary;
  std::string cover;
  for (int n = 1; n <= kMainPictureCount; ++n) {
    const Bitmap& picture = pictures[static_cast<std::size_t>(n - 1)];
    if (picture.Empty()) continue;
    program.LogEvent("Loading Texture from " + files[static_cast<std::size_t>(n - 1)]);
    // An upright spine picture lies along the spine, as "new" lays it.
    program.MainPictures[static_cast<std::size_t>(n - 1)] =
        n == 2 ? SpineAlongItsLength(picture) : picture;
    const std::string file = PrepareMainPictureIn(program, scene, n, temporary.Path());
    if (n == 1) cover = file;
  }
  if (cover.empty()) return;
  for (int i = 0; i < program.Cover.ItemCount && i < kMaxItems; ++i) {
    if (program.Cover.Items[i].Method != int(TexturingMethod::BumpWithCover)) continue;
    scene.ReleaseTexture(ItemSlot(i));
    scene.LoadTexture(ItemSlot(i), cover);
  }
}

}  // namespace

UnreadableFilesError::UnreadableFilesError(std::vector<LoadFailure> failures)
    : Error([&failures] {
        std::string text = "Can't draw the cover";
        for (const LoadFailure& failure : failures) text += "\n" + failure.Report;
        return text;
      }()),
      failures_(std::move(failures)) {}

bool SizeAllowed(const PictureSize& size) {
  return size.Width >= kSmallestSide && size.Width <= kLargestSide &&
         size.Height >= kSmallestSide && size.Height <= kLargestSide;
}

PictureSize RenderSize(const tCover& cover, const std::string& appPath,
                       const CoverRenderOptions& options) {
  if (options.Size) return *options.Size;
  std::optional<PictureSize> size;
  const Bitmap& background = options.Pictures[2];
  if (!background.Empty()) {
    size = PictureSize{background.Width, background.Height};
  } else if (cover.BackPictureWidth != 0) {
    size = PictureSize{cover.BackPictureWidth, cover.BackPictureHeight};
  } else {
    try {
      const Bitmap file = ReadPicture(MainPictureFile(BookFolder(appPath, cover), 3));
      size = PictureSize{file.Width, file.Height};
    } catch (const PictureError&) {
    }
  }
  if (!size) throw InputError("the cover records no picture size; give one with --size");
  if (!SizeAllowed(*size)) {
    throw InputError("the cover's picture size " + std::to_string(size->Width) + "x" +
                     std::to_string(size->Height) +
                     " is outside 16 ... 8192 pixels per side; give one with --size");
  }
  return *size;
}

PictureSize DrawingSize(const PictureSize& size, int smoothing) {
  const PictureSize drawing{size.Width * smoothing, size.Height * smoothing};
  if (drawing.Width > kLargestSide || drawing.Height > kLargestSide) {
    throw InputError("--smooth " + std::to_string(smoothing) + " would draw " +
                     std::to_string(drawing.Width) + "x" + std::to_string(drawing.Height) +
                     " pixels, more than 8192 per side; give a smaller --size or --smooth");
  }
  return drawing;
}

CoverRenderer::CoverRenderer(Program& program) : program_(program) {}

CoverRenderer::~CoverRenderer() = default;

void CoverRenderer::Load(const tCover& cover, const CoverRenderOptions& options) {
  options_ = options;
  size_ = RenderSize(cover, program_.AppPath, options);
  drawing_ = DrawingSize(size_, std::max(options.Smoothing, 1));
  if (!session_) {
    HeadlessOptions headless;
    headless.Width = drawing_.Width;
    headless.Height = drawing_.Height;
    headless.Seed = options.Seed;
    session_ = HeadlessSession::Start(program_, headless);
    // The program would end here.
    if (program_.Log.Failed()) throw Error("Can't write the event log " + program_.Log.Path());
  } else {
    Renderer& renderer = session_->Frame();
    if (drawing_.Width != program_.ClientWidth || drawing_.Height != program_.ClientHeight) {
      session_->Context().Resize(drawing_.Width, drawing_.Height);
      program_.Window.Width = drawing_.Width;
      program_.Window.Height = drawing_.Height;
      program_.ClientWidth = drawing_.Width;
      program_.ClientHeight = drawing_.Height;
      FormResize(renderer);
    }
    // The last cover's item pictures, and their failed loads, are not this cover's.
    for (int i = 0; i < kMaxItems; ++i) {
      for (const int slot : {ItemSlot(i), ItemReliefSlot(i), ItemInvertedReliefSlot(i)})
        renderer.scene.ReleaseTexture(slot);
    }
    // As the start-up seeds it.
    renderer.Random.Seed(options.Seed);
    renderer.Rotation = RandomRotation::Start(renderer.Random);
  }
  Renderer& renderer = session_->Frame();
  startRandom_ = renderer.Random;
  startRotation_ = renderer.Rotation;

  program_.Cover = cover;
  // As the Background's "Browse" does: the cover takes the picture's size.
  if (!options.Pictures[2].Empty()) {
    program_.Cover.BackPictureWidth = options.Pictures[2].Width;
    program_.Cover.BackPictureHeight = options.Pictures[2].Height;
  }
  LoadCoverTexturesReadOnly(program_, renderer.scene);
  // As after opening: no rotation, the saved camera.
  renderer.Settings.Rotation = false;
  renderer.Settings.RandomRotation = false;
  renderer.Settings.StencilFloor = options.StencilFix;
  renderer.Settings.FloorV2 = options.FloorV2;
  RestoreView(program_, program_.Cover);
  // Only the view of this picture; the cover keeps its own.
  if (options.Turn) program_.View.Yaw = *options.Turn;
  if (options.Tilt) program_.View.Pitch = *options.Tilt;
  if (options.Zoom) program_.View.Zoom = *options.Zoom;
  savedSpin_ = program_.View.Spin;
  program_.Cover.HighQuality = options.Passes > 0 ? 1 : 0;
  program_.Cover.HighQualityDone = 0;
  if (options.Passes > 0) program_.Cover.QualityPasses = options.Passes;
  drawBackground_ = program_.Cover.DrawBackground != 0;
  backColour_ = program_.Cover.BackColor;
  UseMainPictures(program_, renderer.scene, options.Pictures, options.PictureFiles);
  // A picture drawn without one of its textures or models would look finished, and be wrong.
  if (std::vector<LoadFailure> failed = renderer.scene.FailedLoads(); !failed.empty())
    throw UnreadableFilesError(std::move(failed));
  program_.LogEvent("Rendering " + options.CoverName + " to " + options.OutputName);
}

Bitmap CoverRenderer::DrawOver(double spin, bool background, std::uint32_t backColour, int drawing,
                               int drawings) {
  if (!session_) throw Error("No cover loaded to draw");
  if (OnDrawing) OnDrawing(drawing, drawings);
  Renderer& renderer = session_->Frame();
  // Every picture starts where a fresh session starts: the jitter repeats.
  renderer.Random = startRandom_;
  renderer.Rotation = startRotation_;
  program_.Cover.HighQualityDone = 0;
  program_.Cover.DrawBackground = background ? 1 : 0;
  program_.Cover.BackColor = backColour;
  program_.View.Spin = spin == 0 ? savedSpin_ : static_cast<float>(savedSpin_ + spin);
  PaintFrame(renderer);
  Bitmap frame = ReadFrame(drawing_.Width, drawing_.Height);
  if (drawing_.Width == size_.Width && drawing_.Height == size_.Height) return frame;
  return ReduceSmoothed(frame, size_);
}

Bitmap ReduceSmoothed(const Bitmap& frame, const PictureSize& size) {
  const ResampleFilter& lanczos = *FindFilter("Lanczos3");
  Bitmap reduced = Resample(frame, size.Width, size.Height, lanczos);
  // The resampler's weights do not add up to one (white comes out 253, and the edges differ):
  // each value is divided by its weights' sum, so plain areas keep their colour and the coverage
  // of a transparent picture reaches 0 and 255.
  const auto sums = [&lanczos](int from, int to) {
    const ContributorTable table = MakeContributors(from, to, lanczos.Function, lanczos.Support);
    std::vector<float> sum(static_cast<std::size_t>(to), 0.0f);
    for (int i = 0; i < to; ++i)
      for (int k = 0; k < table.Count[static_cast<std::size_t>(i)]; ++k)
        sum[i] += table.Weights(i)[k];
    return sum;
  };
  const std::vector<float> across = sums(frame.Width, size.Width);
  const std::vector<float> down = sums(frame.Height, size.Height);
  for (int y = 0; y < reduced.Height; ++y) {
    std::uint8_t* row = reduced.Row(y);
    for (int x = 0; x < reduced.Width; ++x) {
      const float gain = across[static_cast<std::size_t>(x)] * down[static_cast<std::size_t>(y)];
      if (!(gain > 0)) continue;
      for (int k = 0; k < 3; ++k) {
        const float value = std::nearbyint(row[3 * x + k] / gain);
        row[3 * x + k] = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
      }
    }
  }
  return reduced;
}

Bitmap CoverRenderer::Draw(double spin) {
  return DrawOver(spin, drawBackground_, backColour_);
}

RgbaBitmap CoverRenderer::DrawTransparent(double spin) {
  const Bitmap overBlack = DrawOver(spin, false, 0x000000, 0, 2);
  const Bitmap overWhite = DrawOver(spin, false, 0xFFFFFF, 1, 2);
  return CutOut(overBlack, overWhite);
}

Bitmap RenderCover(Program& program, const tCover& cover, const CoverRenderOptions& options) {
  CoverRenderer renderer(program);
  renderer.Load(cover, options);
  return renderer.Draw();
}

}  // namespace qe
