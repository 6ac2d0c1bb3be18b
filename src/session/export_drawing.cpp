/*
 * Draws export pictures at any size through the normal frame painter. HeldFrame saves the renderer
 * and program state that a drawing changes, stops rotation, and restores all of it on destruction,
 * resizing back to the client area. Each Draw resets the frame to the saved moment, resizes when
 * needed, paints into an offscreen target and reads the pixels back. DrawExportPicture checks the
 * sizes, draws at a multiple of the size for smoothing and reduces the result, and for
 * transparency draws twice for CutOut.
 */
#include "session/export_drawing.h"

#include <string>

#include "app/error.h"
#include "app/program.h"
#include "output/cut_out.h"
#include "render/camera.h"
#include "render/offscreen_frame.h"
#include "render/paint_frame.h"
#include "render/read_frame.h"
#include "render/renderer.h"
#include "session/render_cover.h"

namespace qe {

namespace {

// What drawing at another size and over other grounds changes, put back when it is done.
class HeldFrame {
 public:
  // Every field restored later is copied here before anything is changed.
  explicit HeldFrame(Renderer& renderer)
      : renderer_(renderer),
        program_(renderer.program),
        clientWidth_(program_.ClientWidth),
        clientHeight_(program_.ClientHeight),
        view_(program_.View),
        settings_(renderer.Settings),
        random_(renderer.Random),
        rotation_(renderer.Rotation),
        autoTurn_(renderer.AutoTurn),
        frameRate_(renderer.FrameRate),
        drawBackground_(program_.Cover.DrawBackground),
        backColour_(program_.Cover.BackColor),
        highQualityDone_(program_.Cover.HighQualityDone),
        lowFpsWarned_(program_.LowFpsWarned) {
    // Each drawing shows the same moment.
    renderer_.Settings.Rotation = false;
    renderer_.Settings.RandomRotation = false;
    // A large drawing is slow by nature, not a sign of a slow driver.
    program_.LowFpsWarned = true;
  }

  ~HeldFrame() {
    renderer_.Settings = settings_;
    renderer_.Random = random_;
    renderer_.Rotation = rotation_;
    renderer_.AutoTurn = autoTurn_;
    renderer_.FrameRate = frameRate_;
    program_.LowFpsWarned = lowFpsWarned_;
    program_.View = view_;
    program_.Cover.DrawBackground = drawBackground_;
    program_.Cover.BackColor = backColour_;
    // The accumulation now holds the export's passes.
    program_.Cover.HighQualityDone = program_.Cover.HighQuality ? 0 : highQualityDone_;
    program_.ClientWidth = clientWidth_;
    program_.ClientHeight = clientHeight_;
    // FormResize runs after the client size is restored, so the view matches the window again.
    FormResize(renderer_);
  }
  HeldFrame(const HeldFrame&) = delete;
  HeldFrame& operator=(const HeldFrame&) = delete;

  // One drawing at the export's size, as the frame held stands.
  Bitmap Draw(int width, int height, bool background, std::uint32_t backColour) {
    // Random state, rotation and view go back to the saved copies on each call, so two drawings of
    // one export show the same frame.
    renderer_.Random = random_;
    renderer_.Rotation = rotation_;
    program_.View = view_;
    program_.Cover.DrawBackground = background ? 1 : 0;
    program_.Cover.BackColor = backColour;
    // HighQualityDone is reset to 0 for each drawing.
    program_.Cover.HighQualityDone = 0;
    // FormResize runs only when the size differs, so the second drawing of a transparent export
    // skips it.
    if (program_.ClientWidth != width || program_.ClientHeight != height) {
      program_.ClientWidth = width;
      program_.ClientHeight = height;
      FormResize(renderer_);
    }
    OffscreenFrame target;
    // Begin fails when no offscreen target of this size can be made.
    if (!target.Begin(width, height))
      throw Error("Can't draw a picture of " + std::to_string(width) + "x" +
                  std::to_string(height) + " pixels here.");
    PaintFrame(renderer_);
    Bitmap frame = ReadFrame(width, height);
    // The pixels are read before End releases the target.
    target.End();
    return frame;
  }

  bool DrawsBackground() const { return drawBackground_ != 0; }
  std::uint32_t BackColour() const { return backColour_; }

 private:
  Renderer& renderer_;
  Program& program_;
  int clientWidth_;
  int clientHeight_;
  ViewState view_;
  RenderSettings settings_;
  UniformRandom random_;
  RandomRotation rotation_;
  AutoRotation autoTurn_;
  FrameRateMeter frameRate_;
  std::uint8_t drawBackground_;
  std::uint32_t backColour_;
  std::uint8_t highQualityDone_;
  bool lowFpsWarned_;
};

}  // namespace

bool IsPlainExport(const ExportLook& look, int clientWidth, int clientHeight) {
  // Smoothing of 0 or 1 both count as none, as in DrawExportPicture.
  return look.Width == clientWidth && look.Height == clientHeight && look.Smoothing <= 1 &&
         !look.Transparent;
}

ExportDrawing DrawExportPicture(Renderer& renderer, const ExportLook& look) {
  const PictureSize size{look.Width, look.Height};
  if (!SizeAllowed(size)) throw InputError("The picture's sides must be 16 ... 8192 pixels.");
  // Smoothing 3 on 800x600 draws 2400x1800, which is then reduced back to 800x600.
  const int smoothing = look.Smoothing > 1 ? look.Smoothing : 1;
  const PictureSize drawing{size.Width * smoothing, size.Height * smoothing};
  // 4096 pixels with smoothing 3 gives 12288 and is refused before any state changes.
  if (!SizeAllowed(drawing))
    throw InputError("Smooth edges would draw " + std::to_string(drawing.Width) + "x" +
                     std::to_string(drawing.Height) +
                     " pixels, more than 8192 per side: choose a smaller size or less smoothing.");
  // Held until return, so the state is restored even when a drawing throws.
  HeldFrame held(renderer);
  const auto draw = [&](bool background, std::uint32_t colour) {
    Bitmap frame = held.Draw(drawing.Width, drawing.Height, background, colour);
    return smoothing > 1 ? ReduceSmoothed(frame, size) : frame;
  };
  ExportDrawing result;
  if (look.Transparent)
    result.Cutout = CutOut(draw(false, 0x000000), draw(false, 0xFFFFFF));
  else
    result.Picture = draw(held.DrawsBackground(), held.BackColour());
  return result;
}

}  // namespace qe
