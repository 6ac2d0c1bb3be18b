// quirelle render COVER.qe -o OUT: the picture of a cover, drawn headless, read-only.

#include <array>
#include <iostream>
#include <memory>

#include "app/program.h"
#include "cli/commands.h"
#include "cli/headless_host.h"
#include "cli/render_arguments.h"
#include "cli/render_main_pictures.h"
#include "cli/render_textures.h"
#include "codecs/picture_file.h"
#include "document/book_folder.h"
#include "document/cover_reader.h"
#include "document/cover_view.h"
#include "render/paint_frame.h"
#include "render/read_frame.h"
#include "session/headless_session.h"

namespace qe {

namespace {

int Refuse(const std::string& why) {
  std::cerr << "quirelle render: " << why << "\nUsage: quirelle render " << kRenderUsage << "\n";
  return kExitUsage;
}

// The size the output window takes automatically: the background picture's size as the cover
// records it, or the size of main3.jpg when the cover records none.
std::optional<PictureSize> CoverPictureSize(const tCover& cover, const std::string& appPath) {
  if (cover.BackPictureWidth != 0)
    return PictureSize{cover.BackPictureWidth, cover.BackPictureHeight};
  try {
    const Bitmap background = ReadPicture(MainPictureFile(BookFolder(appPath, cover), 3));
    return PictureSize{background.Width, background.Height};
  } catch (const PictureError&) {
    return std::nullopt;
  }
}

void PrepareCover(Program& program, Renderer& renderer, const tCover& cover,
                  const RenderArguments& arguments) {
  program.Cover = cover;
  LoadCoverTexturesReadOnly(program, renderer.scene);
  // As after opening: no rotation, the saved camera.
  renderer.Settings.Rotation = false;
  renderer.Settings.RandomRotation = false;
  renderer.Settings.StencilFloor = arguments.StencilFix;
  renderer.Settings.FloorV2 = arguments.FloorV2;
  RestoreView(program, cover);
  program.Cover.HighQuality = arguments.Passes > 0 ? 1 : 0;
  program.Cover.HighQualityDone = 0;
  if (arguments.Passes > 0) program.Cover.QualityPasses = arguments.Passes;
}

}  // namespace

int RunRender(CliContext& context, const std::vector<std::string>& args) {
  RenderArguments arguments;
  if (const std::string why = ParseRenderArguments(args, arguments); !why.empty())
    return Refuse(why);

  auto cover = std::make_unique<tCover>();
  std::string error;
  if (!ReadCoverFile(arguments.Cover, context.ProgramFolder, *cover, error)) {
    std::cerr << "Can't open cover\n" << arguments.Cover << ": " << error << "\n";
    return kExitFailed;
  }

  {
    std::array<Bitmap, 4> pictures;
    if (const std::string why = ReadMainPictures(arguments.Pictures, pictures); !why.empty()) {
      std::cerr << "quirelle render: " << why << "\n";
      return kExitUsage;
    }
    // As the Background's "Browse" does: the cover takes the picture's size.
    if (!pictures[2].Empty()) {
      cover->BackPictureWidth = pictures[2].Width;
      cover->BackPictureHeight = pictures[2].Height;
    }
  }

  PictureSize size;
  if (arguments.Size) {
    size = *arguments.Size;
  } else {
    const std::optional<PictureSize> coverSize = CoverPictureSize(*cover, context.ProgramFolder);
    if (!coverSize) return Refuse("the cover records no picture size; give one with --size");
    if (!SizeAllowed(*coverSize)) {
      return Refuse("the cover's picture size " + std::to_string(coverSize->Width) + "x" +
                    std::to_string(coverSize->Height) +
                    " is outside 16 ... 8192 pixels per side; give one with --size");
    }
    size = *coverSize;
  }

  HeadlessHost host;
  host.FreezeTicks(arguments.TimeMs);
  Program program(host, context.ProgramFolder);
  HeadlessOptions options;
  options.Width = size.Width;
  options.Height = size.Height;
  options.Seed = arguments.Seed;
  std::unique_ptr<HeadlessSession> session = HeadlessSession::Start(program, options, error);
  if (!session) {
    std::cerr << "quirelle render: " << error << "\n";
    return kExitFailed;
  }
  // The log could not be written: the program would end here.
  if (host.QuitRequested()) return kExitFailed;

  Renderer& renderer = session->Frame();
  PrepareCover(program, renderer, *cover, arguments);
  try {
    // A picture that can't be read has been reported through the host.
    if (!UseMainPictures(program, renderer.scene, arguments.Pictures)) return kExitUsage;
  } catch (const std::exception& e) {
    std::cerr << "quirelle render: " << e.what() << "\n";
    return kExitFailed;
  }
  program.LogEvent("Rendering " + arguments.Cover + " to " + arguments.Output);
  PaintFrame(renderer);

  try {
    WritePicture(arguments.Output, ReadFrame(size.Width, size.Height), arguments.Type);
  } catch (const PictureError& e) {
    std::cerr << "quirelle render: " << e.what() << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace qe
