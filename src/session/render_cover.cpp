#include "session/render_cover.h"

#include <stdlib.h>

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
#include "render/paint_frame.h"
#include "render/read_frame.h"
#include "session/headless_session.h"
#include "textures/load_item_texture.h"
#include "textures/main_picture_texture.h"
#include "textures/prepare_main_picture.h"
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

Bitmap RenderCover(Program& program, const tCover& cover, const CoverRenderOptions& options) {
  const PictureSize size = RenderSize(cover, program.AppPath, options);
  HeadlessOptions headless;
  headless.Width = size.Width;
  headless.Height = size.Height;
  headless.Seed = options.Seed;
  std::unique_ptr<HeadlessSession> session = HeadlessSession::Start(program, headless);
  // The program would end here.
  if (program.Log.Failed()) throw Error("Can't write the event log " + program.Log.Path());

  Renderer& renderer = session->Frame();
  program.Cover = cover;
  // As the Background's "Browse" does: the cover takes the picture's size.
  if (!options.Pictures[2].Empty()) {
    program.Cover.BackPictureWidth = options.Pictures[2].Width;
    program.Cover.BackPictureHeight = options.Pictures[2].Height;
  }
  LoadCoverTexturesReadOnly(program, renderer.scene);
  // As after opening: no rotation, the saved camera.
  renderer.Settings.Rotation = false;
  renderer.Settings.RandomRotation = false;
  renderer.Settings.StencilFloor = options.StencilFix;
  renderer.Settings.FloorV2 = options.FloorV2;
  RestoreView(program, program.Cover);
  // Only the view of this picture; the cover keeps its own.
  if (options.Turn) program.View.Yaw = *options.Turn;
  if (options.Tilt) program.View.Pitch = *options.Tilt;
  if (options.Zoom) program.View.Zoom = *options.Zoom;
  program.Cover.HighQuality = options.Passes > 0 ? 1 : 0;
  program.Cover.HighQualityDone = 0;
  if (options.Passes > 0) program.Cover.QualityPasses = options.Passes;
  UseMainPictures(program, renderer.scene, options.Pictures, options.PictureFiles);
  // A picture drawn without one of its textures or models would look finished, and be wrong.
  if (std::vector<LoadFailure> failed = renderer.scene.FailedLoads(); !failed.empty())
    throw UnreadableFilesError(std::move(failed));
  program.LogEvent("Rendering " + options.CoverName + " to " + options.OutputName);
  PaintFrame(renderer);
  return ReadFrame(size.Width, size.Height);
}

}  // namespace qe
