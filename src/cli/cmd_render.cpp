// quirelle render COVER.qe -o OUT: the picture of a cover, drawn headless, read-only.

#include <iostream>
#include <limits>
#include <memory>

#include "app/error.h"
#include "app/program.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/picture_options.h"
#include "cli/view_options.h"
#include "cli/whole_number.h"
#include "codecs/picture_file.h"
#include "document/cover_reader.h"
#include "session/command_message.h"
#include "session/headless_host.h"
#include "session/render_cover.h"

namespace qe {

namespace {

struct RenderArguments {
  std::string Cover;
  std::string Output;
  PictureType Type = PictureType::Png;
  std::uint32_t TimeMs = 0;
  MainPictureFiles Pictures;
  CoverRenderOptions Options;
};

std::optional<PictureSize> ParseSize(const std::string& text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  const auto width = ParseWhole(text.substr(0, x), std::numeric_limits<int>::max());
  const auto height = ParseWhole(text.substr(x + 1), std::numeric_limits<int>::max());
  if (!width || !height) return std::nullopt;
  return PictureSize{static_cast<int>(*width), static_cast<int>(*height)};
}

void DescribeRender(OptionParser& parser, RenderArguments& a) {
  parser.Positional("COVER.qe", a.Cover);
  parser.Value(
      "-o", "OUT", "the picture to write: JPEG (quality 100), BMP or PNG by its extension",
      [&a](const std::string& text) -> std::string {
        const std::optional<PictureType> type = PictureTypeForName(text);
        if (!type) return "the output " + text + " must end in .jpg, .jpeg, .bmp or .png";
        a.Output = text;
        a.Type = *type;
        return "";
      },
      "no output file given (-o OUT)");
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
                 const auto passes = ParseWhole(text, 64);
                 if (!passes || (*passes != 8 && *passes != 16 && *passes != 32 && *passes != 64))
                   return "--hq " + text + ": the number of passes must be 8, 16, 32 or 64";
                 a.Options.Passes = static_cast<int>(*passes);
                 return "";
               });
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
      "Draws the cover headless as the main window shows it and writes OUT. Only OUT and\n"
      "log.txt are written. When a picture or model the cover needs can't be read, each such\n"
      "file is named, nothing is written and the exit status is 1.");
}

int Refuse(const std::string& why, const OptionParser& parser) {
  PrintMessage("render", why);
  std::cerr << "Usage: quirelle render " << parser.Usage() << "\n";
  return kExitUsage;
}

}  // namespace

std::string RenderUsage() {
  RenderArguments arguments;
  OptionParser parser;
  DescribeRender(parser, arguments);
  return parser.Usage();
}

int RunRender(CliContext& context, const std::vector<std::string>& args) {
  RenderArguments arguments;
  OptionParser parser;
  DescribeRender(parser, arguments);
  if (const std::optional<int> done = ReadCommandArguments(parser, "render", args)) return *done;

  std::unique_ptr<tCover> cover;
  try {
    cover = ReadCoverFile(arguments.Cover, context.ProgramFolder);
  } catch (const Error& e) {
    PrintMessage("render", e.what());
    return kExitFailed;
  }
  CoverRenderOptions& options = arguments.Options;
  options.CoverName = arguments.Cover;
  options.OutputName = arguments.Output;
  try {
    options.Pictures = ReadMainPictures(arguments.Pictures);
    options.PictureFiles = arguments.Pictures;
  } catch (const InputError& e) {
    PrintMessage("render", e.what());
    return kExitUsage;
  }
  try {
    // Decided once, before anything starts: RenderCover then takes it as given.
    options.Size = RenderSize(*cover, context.ProgramFolder, options);
  } catch (const InputError& e) {
    return Refuse(e.what(), parser);
  }

  HeadlessHost host("render");
  host.FreezeTicks(arguments.TimeMs);
  // Only the files the picture could not do without are named, once each, at the end.
  host.LeaveLoadFailuresToCommand();
  Program program(host, context.ProgramFolder);
  try {
    WritePicture(arguments.Output, RenderCover(program, *cover, options), arguments.Type);
  } catch (const UnreadableFilesError& e) {
    for (const LoadFailure& failure : e.Failures()) PrintMessage("render", failure.Report);
    return kExitFailed;
  } catch (const Error& e) {
    PrintMessage("render", e.what());
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace qe
