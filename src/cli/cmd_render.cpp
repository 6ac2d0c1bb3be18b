// quirelle render COVER.qe... -o OUT|--out-dir DIR: pictures of covers, drawn headless, read-only.

#include <cctype>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <set>

#include "app/error.h"
#include "app/program.h"
#include "cli/background_writer.h"
#include "cli/commands.h"
#include "cli/frame_pattern.h"
#include "cli/options.h"
#include "cli/picture_options.h"
#include "cli/progress_line.h"
#include "cli/view_options.h"
#include "cli/whole_number.h"
#include "codecs/picture_file.h"
#include "codecs/rgba_png.h"
#include "codecs/webp_animation.h"
#include "document/cover_reader.h"
#include "session/command_message.h"
#include "session/headless_host.h"
#include "session/render_cover.h"

namespace qe {

namespace {

namespace fs = std::filesystem;

// Everything the command line gives, filled in by the callbacks DescribeRender registers and then
// checked as a whole by PlanOutput before any file is read.
struct RenderArguments {
  std::vector<std::string> Covers;
  std::string Output;
  std::string OutDir;
  std::string Format;  // of the pictures in OutDir; png when not given
  // Chooses DrawTransparent and an RGBA PNG over Draw and WritePicture; PlanOutput refuses it with
  // any type but PNG.
  bool Transparent = false;
  int Turntable = 0;  // frames of one turn; 0 draws one picture
  std::optional<int> Fps;
  std::optional<int> WebpQuality;
  // Handed to host.FreezeTicks, so every cover and frame of one run is drawn at the same clock.
  std::uint32_t TimeMs = 0;
  // Read once by ReadMainPictures and shared by every cover of the run.
  MainPictureFiles Pictures;
  // The shared base; RunRender copies it for each cover before setting that cover's name, output
  // name and size.
  CoverRenderOptions Options;
};

// Splits at the first x or X, so "800x600" gives 800 by 600 and "800" gives nothing; the 16 ...
// 8192 range is checked by the caller with SizeAllowed, not here.
std::optional<PictureSize> ParseSize(const std::string& text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  const auto width = ParseWhole(text.substr(0, x), std::numeric_limits<int>::max());
  const auto height = ParseWhole(text.substr(x + 1), std::numeric_limits<int>::max());
  if (!width || !height) return std::nullopt;
  return PictureSize{static_cast<int>(*width), static_cast<int>(*height)};
}

bool EndsWithWebp(const std::string& name) {
  // Shorter names are answered first because name.size() - 5 would wrap around and substr would
  // throw; "a.WEBP" counts, as the ending is lowered before comparing.
  if (name.size() < 5) return false;
  std::string end = name.substr(name.size() - 5);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".webp";
}

// Used both for the real run and, with a throwaway RenderArguments, for the usage text; each
// callback writes into a by reference, so a must outlive the parsing, and a non-empty returned
// text rejects the value with that message.
void DescribeRender(OptionParser& parser, RenderArguments& a) {
  parser.Positionals("COVER.qe", a.Covers);
  parser.Value("-o", "OUT",
               "the picture to write: JPEG (quality 100), BMP or PNG by its extension;\n"
               "with --turntable a numbered name (turn%03d.png) or an animated .webp",
               [&a](const std::string& text) -> std::string {
                 a.Output = text;
                 return "";
               });
  parser.Value("--out-dir", "DIR",
               "for one or more covers: writes DIR/NAME.png for each COVER NAME.qe\n"
               "(DIR is made when missing)",
               [&a](const std::string& text) -> std::string {
                 a.OutDir = text;
                 return "";
               });
  parser.OneOf({"-o", "--out-dir"}, "no output file given (-o OUT or --out-dir DIR)");
  parser.Value("--format", "png|jpg|bmp", "the kind of the pictures --out-dir writes (default png)",
               [&a](const std::string& text) -> std::string {
                 // Only these three words pass, which is what lets PlanOutput dereference
                 // PictureTypeForName for the format without a check.
                 if (text != "png" && text != "jpg" && text != "bmp")
                   return "--format " + text + ": give png, jpg or bmp";
                 a.Format = text;
                 return "";
               });
  parser.Value("--size", "WxH",
               "the picture's size, each side 16 ... 8192 (default: the cover's\n"
               "background picture size)",
               [&a](const std::string& text) -> std::string {
                 const std::optional<PictureSize> size = ParseSize(text);
                 if (!size || !SizeAllowed(*size))
                   return "--size " + text + ": give WIDTHxHEIGHT, each side 16 ... 8192 pixels";
                 a.Options.Size = size;
                 return "";
               });
  parser.Value("--hq", "8|16|32|64",
               "high quality: averages that many jittered passes (anti-aliasing,\n"
               "soft shadow and reflection)",
               [&a](const std::string& text) -> std::string {
                 // ParseWhole's bound of 64 leaves the exact set to this test, so 12 or 63 is
                 // refused.
                 const auto passes = ParseWhole(text, 64);
                 if (!passes || (*passes != 8 && *passes != 16 && *passes != 32 && *passes != 64))
                   return "--hq " + text + ": the number of passes must be 8, 16, 32 or 64";
                 a.Options.Passes = static_cast<int>(*passes);
                 return "";
               });
  parser.Value("--smooth", "2|3|4",
               "clean edges without jitter: draws N times larger (each side at most\n"
               "8192) and reduces with Lanczos3",
               [&a](const std::string& text) -> std::string {
                 const auto factor = ParseWhole(text, kMostSmoothing);
                 // The upper bound comes from kMostSmoothing through ParseWhole; 0 and 1 are
                 // refused here.
                 if (!factor || *factor < 2) return "--smooth " + text + ": give 2, 3 or 4";
                 a.Options.Smoothing = static_cast<int>(*factor);
                 return "";
               });
  parser.Flag("--transparent",
              "PNG with alpha: no background picture or colour, the shadow, reflection\n"
              "and edges partly transparent",
              a.Transparent);
  parser.Value("--turntable", "N",
               "N frames (1 ... 3600) of one full turn about the vertical axis, from\n"
               "the saved view; frame 0 is the picture render draws",
               [&a](const std::string& text) -> std::string {
                 const auto frames = ParseWhole(text, 3600);
                 if (!frames || *frames < 1)
                   return "--turntable " + text + ": give a number of frames from 1 to 3600";
                 a.Turntable = static_cast<int>(*frames);
                 return "";
               });
  parser.Value("--fps", "N",
               "frames per second of an animated .webp turntable, 1 ... 100\n"
               "(default 25)",
               [&a](const std::string& text) -> std::string {
                 const auto fps = ParseWhole(text, 100);
                 if (!fps || *fps < 1) return "--fps " + text + ": give a number from 1 to 100";
                 a.Fps = static_cast<int>(*fps);
                 return "";
               });
  parser.Value("--webp-quality", "Q",
               "an animated .webp turntable lossy at quality 0 ... 100 (default:\n"
               "lossless)",
               [&a](const std::string& text) -> std::string {
                 const auto quality = ParseWhole(text, 100);
                 // No lower test because 0 is a valid quality.
                 if (!quality) return "--webp-quality " + text + ": give a number from 0 to 100";
                 a.WebpQuality = static_cast<int>(*quality);
                 return "";
               });
  // Makes a callback bound to one uint32 field, so --seed and --time share the parsing and the
  // message and accept the full range 0 ... 4294967295.
  const auto whole = [](const char* name, std::uint32_t& into) {
    return [name, &into](const std::string& text) -> std::string {
      const auto number = ParseWhole(text, std::numeric_limits<std::uint32_t>::max());
      if (!number)
        return std::string(name) + " " + text + ": give a whole number from 0 to 4294967295";
      into = static_cast<std::uint32_t>(*number);
      return "";
    };
  };
  parser.Value("--seed", "N", "the random seed of the jitter (the same seed, the same picture)",
               whole("--seed", a.Options.Seed));
  parser.Value("--time", "MS", "the clock in milliseconds, which places the light (default 0)",
               whole("--time", a.TimeMs));
  parser.Flag("--stencil-fix", "draw the table with \"Stencil Reflection fix\"",
              a.Options.StencilFix);
  parser.Flag("--floor-v2", "draw the table with \"Floor v.2\"", a.Options.FloorV2);
  AddViewOptions(parser, a.Options.Turn, a.Options.Tilt, a.Options.Zoom,
                 {"\n(default: the cover's saved view; the cover stays as it is)",
                  "\n(default: the cover's saved view)", "(default: the cover's)"});
  AddMainPictureOptions(parser, a.Pictures,
                        "draw the cover with this picture (JPEG or PNG) in place of its own,\n"
                        "prepared in a temporary folder; the cover stays as it is.\n"
                        "--background also sets the default size to the picture's; a --root\n"
                        "picture taller than wide is turned to lie along the spine, its top at\n"
                        "the top of the book");
  parser.Note(
      "Draws the cover headless as the main window shows it and writes OUT. Only OUT (or the\n"
      "pictures in DIR) and log.txt are written. When a picture or model the cover needs can't\n"
      "be read, each such file is named, nothing is written and the exit status is 1.");
  parser.Note(
      "With --out-dir, every cover named is drawn in one run with the same options; a cover\n"
      "that can't be drawn is reported and skipped, the others are written, and the exit\n"
      "status is 1. On a terminal, long work (--hq, a turntable, several covers) shows its\n"
      "progress on stderr.");
}

// Prints the reason, then the command's usage on stderr, and gives the usage status 2.
int Refuse(const std::string& why, const OptionParser& parser) {
  PrintMessage("render", why);
  std::cerr << "Usage: quirelle render " << parser.Usage() << "\n";
  return kExitUsage;
}

// Where the pictures go, decided before anything is drawn.
struct OutputPlan {
  std::vector<std::string> Files;  // one per cover; for a turntable, frame 0's name
  PictureType Type = PictureType::Png;
  std::optional<FramePattern> Frames;  // numbered turntable files
  bool Webp = false;                   // one animated WebP
};

// Why the options can't go together, or an empty text.
std::string PlanOutput(const RenderArguments& a, OutputPlan& plan) {
  // The general checks come first, then one of three branches (out-dir, animated WebP, single or
  // numbered file) fills the plan and returns.
  const bool many = a.Covers.size() > 1;
  if (many && a.OutDir.empty())
    return "-o names one picture; give --out-dir DIR for several covers";
  if (!a.Format.empty() && a.OutDir.empty()) return "--format goes with --out-dir";
  if (a.Turntable == 0 && (a.Fps || a.WebpQuality))
    return std::string(a.Fps ? "--fps" : "--webp-quality") + " goes with --turntable";
  if (!a.OutDir.empty()) {
    if (a.Turntable != 0) return "--turntable takes one cover and -o OUT";
    const std::string format = a.Format.empty() ? "png" : a.Format;
    // The name only has to carry the extension; every cover in DIR gets this one type.
    plan.Type = *PictureTypeForName("." + format);
    if (a.Transparent && plan.Type != PictureType::Png)
      return "--transparent writes PNG only, not --format " + format;
    std::set<std::string> names;
    for (const std::string& cover : a.Covers) {
      // The name is the cover's stem, so out/a.qe and other/a.qe with --out-dir DIR both give
      // DIR/a.png; the set catches that before anything is drawn.
      const std::string name = fs::path(cover).stem().string() + "." + format;
      if (!names.insert(name).second)
        return "two covers would both write " + (fs::path(a.OutDir) / name).string();
      plan.Files.push_back((fs::path(a.OutDir) / name).string());
    }
    return "";
  }
  // An animated WebP is a single file for the whole turn, so Frames stays empty.
  if (a.Turntable != 0 && EndsWithWebp(a.Output)) {
    if (a.Transparent) return "--transparent writes PNG only, not an animated .webp";
    plan.Webp = true;
    plan.Files.push_back(a.Output);
    return "";
  }
  // A turntable that is not a .webp reaches this point; when both options are given,
  // --webp-quality is the one named.
  if (a.Turntable != 0 && (a.Fps || a.WebpQuality))
    return std::string(a.WebpQuality ? "--webp-quality" : "--fps") + " goes with a .webp turntable";
  std::string first = a.Output;
  if (a.Turntable != 0) {
    plan.Frames = ParseFramePattern(a.Output);
    if (!plan.Frames)
      return "--turntable: the output " + a.Output +
             " must hold one number field (turn%03d.png) or end in .webp";
    // Frame 0's name is what PictureTypeForName checks, so its extension sets the type of every
    // frame.
    first = FrameName(*plan.Frames, 0);
  }
  const std::optional<PictureType> type = PictureTypeForName(first);
  if (!type) return "the output " + a.Output + " must end in .jpg, .jpeg, .bmp or .png";
  if (a.Transparent && *type != PictureType::Png)
    return "--transparent writes PNG only, not " + a.Output;
  plan.Type = *type;
  plan.Files.push_back(first);
  return "";
}

// The command line's host: the high-quality passes move the progress line.
class RenderHost : public HeadlessHost {
 public:
  RenderHost() : HeadlessHost("render") {}
  // Forwards the pass percentage to whatever RunRender has set in OnPass; nothing happens while it
  // is empty.
  void HighQualityProgress(int percent) override {
    if (OnPass) OnPass(percent);
  }
  std::function<void(int)> OnPass;
};

// Draws one cover as the plan says; its files are written by writer, the animation here.
// Throws as CoverRenderer and the writers do.
void DrawCover(CoverRenderer& renderer, const RenderArguments& a, const OutputPlan& plan,
               const std::string& file, BackgroundWriter& writer, ProgressLine* progress,
               int& done) {
  // The drawing runs here, in the capture initialiser, before Post; the posted task holds only the
  // name, the picture and the type, never the renderer.
  const auto write = [&writer, &a, &plan](const std::string& name, double spin,
                                          CoverRenderer& from) {
    if (a.Transparent) {
      writer.Post([name, picture = from.DrawTransparent(spin)] { WriteRgbaPng(name, picture); });
    } else {
      writer.Post([name, picture = from.Draw(spin), type = plan.Type] {
        WritePicture(name, picture, type);
      });
    }
  };
  if (a.Turntable == 0) {
    // Without a turntable one opaque or transparent picture is drawn at spin 0 and counts as one
    // unit of progress.
    write(file, 0, renderer);
    ++done;
    return;
  }
  std::unique_ptr<WebpAnimation> animation;
  const int fps = a.Fps.value_or(25);
  for (int k = 0; k < a.Turntable; ++k) {
    if (progress != nullptr) progress->Show(done);
    // N frames split 360 degrees evenly and stop short of 360, so N = 4 gives 0, 90, 180, 270 and
    // no frame repeats frame 0.
    const double spin = 360.0 * k / a.Turntable;
    if (plan.Webp) {
      // WebP frames are always drawn opaque and on this thread, because they go into one animation
      // and are not written file by file.
      const Bitmap frame = renderer.Draw(spin);
      if (!animation) {
        // Frame delay in milliseconds, rounded to the nearest: 25 fps gives 1012 / 25 = 40, 30 fps
        // gives 1015 / 30 = 33, 100 fps gives 10; the size is taken from the first frame.
        animation = std::make_unique<WebpAnimation>(frame.Width, frame.Height,
                                                    (1000 + fps / 2) / fps, a.WebpQuality);
      }
      animation->Add(frame);
    } else {
      write(FrameName(*plan.Frames, k), spin, renderer);
    }
    ++done;
  }
  // The animation is written only after its last frame has been added, straight to the target file
  // and not through writer.
  if (animation) animation->Write(file);
}

}  // namespace

std::string RenderUsage() {
  // The arguments are never filled, since only the registered text is read.
  RenderArguments arguments;
  OptionParser parser;
  DescribeRender(parser, arguments);
  return parser.Usage();
}

int RunRender(CliContext& context, const std::vector<std::string>& args) {
  RenderArguments arguments;
  OptionParser parser;
  DescribeRender(parser, arguments);
  // A returned value means the command ends here with that status.
  if (const std::optional<int> done = ReadCommandArguments(parser, "render", args)) return *done;
  OutputPlan plan;
  // The options are checked against each other before any cover or picture is read, so a bad
  // combination costs nothing and exits with 2.
  if (const std::string why = PlanOutput(arguments, plan); !why.empty()) return Refuse(why, parser);
  // --out-dir: a cover that can't be drawn is skipped, not the end of the command.
  const bool batch = !arguments.OutDir.empty();

  CoverRenderOptions& options = arguments.Options;
  try {
    // The replacement pictures are read once for all covers; an unreadable one is a usage error.
    options.Pictures = ReadMainPictures(arguments.Pictures);
    options.PictureFiles = arguments.Pictures;
  } catch (const InputError& e) {
    PrintMessage("render", e.what());
    return kExitUsage;
  }

  // Every cover is read and sized before anything is drawn; with one cover a failure ends the
  // command, with several that cover is left out.
  std::vector<std::unique_ptr<tCover>> covers(arguments.Covers.size());
  // Decided once, before anything starts: the renderer then takes them as given.
  std::vector<PictureSize> sizes(covers.size());
  int status = kExitOk;
  // Example: with --out-dir and covers a.qe, b.qe and c.qe where b.qe can't be read, b is
  // reported, its slot stays empty, and a and c are still drawn, with the final status 1.
  for (std::size_t i = 0; i < covers.size(); ++i) {
    try {
      covers[i] = ReadCoverFile(arguments.Covers[i], context.ProgramFolder);
      sizes[i] = RenderSize(*covers[i], context.ProgramFolder, options);
      DrawingSize(sizes[i], options.Smoothing);
    } catch (const InputError& e) {
      if (!batch) return Refuse(e.what(), parser);
      PrintMessage("render", arguments.Covers[i] + ": " + e.what());
      covers[i].reset();
      status = kExitFailed;
    } catch (const Error& e) {
      PrintMessage("render", e.what());
      if (!batch) return kExitFailed;
      covers[i].reset();
      status = kExitFailed;
    }
  }
  if (batch) {
    std::error_code ec;
    // Made only after the covers have been read; an existing folder is no error, and the
    // error_code form turns a failure into a message instead of an exception.
    fs::create_directories(arguments.OutDir, ec);
    if (ec) {
      PrintMessage("render", "Can't make the folder " + arguments.OutDir + ": " + ec.message());
      return kExitFailed;
    }
  }

  RenderHost host;
  host.FreezeTicks(arguments.TimeMs);
  // Only the files the picture could not do without are named, once each, at the end.
  host.LeaveLoadFailuresToCommand();
  Program program(host, context.ProgramFolder);
  CoverRenderer renderer(program);
  // Progress units: with --turntable 120 one cover gives 120; five covers without a turntable give
  // 5, since --out-dir refuses a turntable.
  const int perCover = std::max(arguments.Turntable, 1);
  const int total = perCover * static_cast<int>(covers.size());
  // Only long work shows its progress.
  std::unique_ptr<ProgressLine> progress;
  if (arguments.Turntable > 1 || covers.size() > 1 || options.Passes > 0)
    progress = std::make_unique<ProgressLine>(
        "render", arguments.Turntable > 0 ? "frames" : "pictures", total);
  int done = 0;
  BackgroundWriter writer;
  // A transparent picture is drawn twice: each drawing's passes fill half of its part.
  int drawing = 0;
  int drawings = 1;
  // The renderer reports which drawing of how many is under way, so the pass percentage can be
  // mapped onto the whole picture.
  renderer.OnDrawing = [&drawing, &drawings](int number, int count) {
    drawing = number;
    drawings = count;
  };
  host.OnPass = [&](int percent) {
    // With two drawings, 50 % of the first shows as (0 + 50) / 2 = 25 and 50 % of the second as
    // (100 + 50) / 2 = 75; with one drawing the percentage passes through unchanged.
    if (progress) progress->Show(done, (drawing * 100 + percent) / drawings);
  };
  for (std::size_t i = 0; i < covers.size(); ++i) {
    if (!covers[i]) {
      // A skipped cover still advances by its full share, so the count ends at total.
      done += perCover;
      continue;
    }
    const int before = done;
    try {
      // A copy per cover, so one cover's name and size never carry over to the next.
      CoverRenderOptions own = options;
      own.CoverName = arguments.Covers[i];
      // A numbered turntable is told the pattern given with -o; every other plan gets its file.
      own.OutputName = plan.Webp || !plan.Frames ? plan.Files[i] : arguments.Output;
      own.Size = sizes[i];
      if (progress) progress->Show(done);
      renderer.Load(*covers[i], own);
      DrawCover(renderer, arguments, plan, plan.Files[i], writer, progress.get(), done);
      if (progress) progress->Show(done);
    } catch (const UnreadableFilesError& e) {
      if (progress) progress->Finish();
      for (const LoadFailure& failure : e.Failures()) PrintMessage("render", failure.Report);
      status = kExitFailed;
    } catch (const Error& e) {
      if (progress) progress->Finish();
      PrintMessage("render", e.what());
      status = kExitFailed;
      // Without a GL context no cover can be drawn.
      if (!renderer.Started()) return status;
    }
    // Without --out-dir the first failure ends the command; in a batch the loop goes on.
    if (status != kExitOk && !batch) return status;
    // Resets the count to where this cover's share ends, even when it failed midway through its
    // frames.
    done = before + perCover;
  }
  try {
    // Waits for the posted writes; an Error from them is reported here and fails the run.
    writer.Wait();
  } catch (const Error& e) {
    if (progress) progress->Finish();
    PrintMessage("render", e.what());
    status = kExitFailed;
  }
  return status;
}

}  // namespace qe
