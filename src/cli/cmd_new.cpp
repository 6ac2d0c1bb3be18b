// quirelle new COVER.qe: a new cover, with the given pictures and settings, saved with its book
// folder; the program's "New...", "Browse" and "Save..." without the windows.

#include <cmath>
#include <iostream>

#include "app/decimal.h"
#include "app/error.h"
#include "app/program.h"
#include "cli/changes_file.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/picture_options.h"
#include "cli/view_options.h"
#include "session/command_message.h"
#include "session/headless_host.h"
#include "session/make_cover.h"

namespace qe {

namespace {

// The raw --wrap, --trim, --spine, --bleed and --unit values. TakeWrap checks them together after
// parsing, because no single option's handler sees the others.
struct WrapArguments {
  std::string File;
  std::optional<double> TrimWidth, TrimHeight, Spine, Bleed;
  bool Millimetres = false;
};

// Everything the command line fills: the parser's handlers write straight into Settings and Wrap,
// which must outlive the parser.
struct NewArguments {
  std::string Cover;
  std::string ChangesFile;
  WrapArguments Wrap;
  NewCoverSettings Settings;
};

// Three proportions "X,Y,Z", each 0.2 ... 2.0, kept to the track bars' steps of 1/50.
std::string ParseProportions(const std::string& text, std::array<float, 3>& out) {
  // Splits on every comma and keeps empty parts: "1,,1" gives three parts with an empty middle
  // one, and an empty text gives one part, refused below.
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == ',')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  const std::string refusal =
      "--proportions " + text + ": give three numbers X,Y,Z, each from 0.2 to 2.0";
  if (parts.size() != 3) return refusal;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const std::optional<double> value = ParseDecimal(parts[axis]);
    if (!value || *value < 0.2 || *value > 2.0) return refusal;
    // Kept to steps of 1/50: 1.234 gives lround(61.7) = 62, and 62 / 50 = 1.24.
    out[axis] = static_cast<float>(std::lround(*value * 50)) / 50;
  }
  return "";
}

// "RRGGBB" or "#RRGGBB" as a colour value 0x00BBGGRR.
std::optional<std::uint32_t> ParseColour(std::string text) {
  if (!text.empty() && text[0] == '#') text.erase(0, 1);
  // Exactly six hex digits are checked first, so stoul meets no sign, prefix or overflow.
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return std::nullopt;
  const std::uint32_t rgb = static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
  // Swaps the red and blue bytes: "FF8000" reads as 0xFF8000 and becomes 0x0080FF.
  return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

void DescribeNew(OptionParser& parser, NewArguments& a) {
  NewCoverSettings& s = a.Settings;
  parser.Positional("COVER.qe", a.Cover);
  parser.Flag("--box", "a box instead of a book", s.Box);
  parser.Value("--proportions", "X,Y,Z",
               "the proportions: X the width, Y the height, Z the thickness, each\n"
               "0.2 ... 2.0, kept to steps of 0.02 as the proportion bars keep them.\n"
               "Without it: 1,1,1, but with --cover X gives the front the cover\n"
               "picture's shape (a 1600 x 2400 picture on a book: 0.86,1,1)",
               [&s](const std::string& text) -> std::string {
                 // The parsed values reach Settings only when all three pass, so a refused option
                 // leaves Proportions as it was.
                 std::array<float, 3> sizes{};
                 std::string refusal = ParseProportions(text, sizes);
                 if (refusal.empty()) s.Proportions = sizes;
                 return refusal;
               });
  AddMainPictureOptions(parser, s.Pictures,
                        "the main pictures (JPEG or PNG); the default pictures otherwise.\n"
                        "They are stored as textures with sides of powers of two, at most\n"
                        "1024. The background picture's size becomes the cover's\n"
                        "picture size, the size \"render\" draws at. The spine takes a\n"
                        "--root picture wider than tall, its left edge at the top of the\n"
                        "spine; one taller than wide (as print templates lay a spine out)\n"
                        "is turned a quarter anticlockwise, so its top runs along the top\n"
                        "of the spine. With --cover and no --root the spine is plain, in\n"
                        "the colour of the cover picture's left edge");
  parser.Flag("--hq-resize",
              "resize the given pictures with the Lanczos3 filter, each\nside to at least 256",
              s.HqResize);
  parser.Flag("--draw-background", "draw the background picture behind the object",
              s.DrawBackground);
  parser.Flag("--draw-table", "draw the table", s.DrawTable);
  parser.Flag("--shadow", "the object casts a shadow", s.Shadow);
  parser.Flag("--reflection", "the table reflects the object (shows with the table)", s.Reflection);
  parser.Value("--back-color", "RRGGBB", "the background colour (default FFFFFF)",
               [&s](const std::string& text) -> std::string {
                 // A failed parse leaves BackColor empty and returns the refusal.
                 s.BackColor = ParseColour(text);
                 if (!s.BackColor) return "--back-color " + text + ": give RRGGBB in hexadecimal";
                 return "";
               });
  AddViewOptions(parser, s.Turn, s.Tilt, s.Zoom, {"(default 0)", "(default 0)", "(default 0.5)"});
  WrapArguments& w = a.Wrap;
  parser.Value("--wrap", "FILE",
               "a print cover's full-wrap picture (JPEG or PNG): back, spine and front\n"
               "side by side with bleed all round, as a printer's template lays them\n"
               "out. It gives the front (--cover), the spine (--root) and an item on\n"
               "the back face showing the back cover; the proportions follow the trim\n"
               "and the spine. Needs --trim and --spine",
               [&w](const std::string& text) -> std::string {
                 w.File = text;
                 return "";
               });
  parser.Value("--trim", "WxH", "the trimmed front's width and height (with --wrap)",
               [&w](const std::string& text) -> std::string {
                 const std::size_t x = text.find_first_of("xX");
                 // Split at the first x or X: "6x9" gives 6 and 9. Text without either falls to
                 // the check below and is refused.
                 if (x != std::string::npos) {
                   w.TrimWidth = ParseDecimal(text.substr(0, x));
                   w.TrimHeight = ParseDecimal(text.substr(x + 1));
                 }
                 if (!w.TrimWidth || !w.TrimHeight || *w.TrimWidth <= 0 || *w.TrimHeight <= 0)
                   return "--trim " + text + ": give WIDTHxHEIGHT, two numbers above 0";
                 return "";
               });
  // Makes handlers for a length option. Each captures the option's name, the target it writes into
  // and whether 0 is allowed, so --spine refuses 0 while --bleed takes it.
  const auto length = [](const char* name, std::optional<double>& into, bool zeroAllowed) {
    return [name, &into, zeroAllowed](const std::string& text) -> std::string {
      into = ParseDecimal(text);
      if (!into || *into < 0 || (!zeroAllowed && *into == 0))
        return std::string(name) + " " + text + ": give a number " +
               (zeroAllowed ? "of at least 0" : "above 0");
      return "";
    };
  };
  parser.Value("--spine", "S", "the spine's width (with --wrap)",
               length("--spine", w.Spine, false));
  parser.Value("--bleed", "B",
               "the bleed around the wrap (with --wrap; default 0.125 in, 3.175 mm)",
               length("--bleed", w.Bleed, true));
  parser.Value("--unit", "in|mm", "the unit of --trim, --spine and --bleed (default in)",
               [&w](const std::string& text) -> std::string {
                 if (text != "in" && text != "mm") return "--unit " + text + ": give in or mm";
                 w.Millimetres = text == "mm";
                 return "";
               });
  parser.Value("--from", "FILE.json",
               "JSON of the shape \"info\" prints (\"-\" for standard input), applied to\n"
               "the new cover after the options above, as \"apply\" applies it",
               [&a](const std::string& text) -> std::string {
                 a.ChangesFile = text;
                 return "";
               });
  parser.Flag("--force",
              "replace an existing COVER.qe and the main pictures of an existing\n"
              "book folder (its other files stay)",
              s.Force);
  parser.Note(
      "A bad value or picture, or a COVER.qe or book folder that exists already (without\n"
      "--force), is refused (exit status 2) before anything is written. Of two runs that\n"
      "want the same name at once, one saves and the other is refused. A failure later\n"
      "(exit status 1), SIGINT or SIGTERM puts back every file and folder the command had\n"
      "changed.");
}

// The opening text handed to ReadCommandArguments for this command.
constexpr const char* kNewIntroduction =
    "Makes a new cover as \"New...\" does, takes the given pictures as the \"Browse\" buttons\n"
    "do, and saves the cover to COVER.qe (\".qe\" is added when missing) with its pictures in\n"
    "the book folder books/NAME/ of the program folder, NAME being the file name without\n"
    "\".qe\". Nothing is replaced without --force: covers of one name in different folders\n"
    "would share one book folder.\n\n";

// The wrap's options together, or why they don't go together.
std::string TakeWrap(NewArguments& a) {
  const WrapArguments& w = a.Wrap;
  // Without --wrap the lengths have nothing to apply to, so any of them is refused. --unit alone
  // passes, since Millimetres is not checked here.
  if (w.File.empty()) {
    if (w.TrimWidth || w.Spine || w.Bleed) return "--trim, --spine and --bleed go with --wrap";
    return "";
  }
  // An accepted --trim always set both width and height, so checking TrimWidth covers both.
  if (!w.TrimWidth || !w.Spine) return "--wrap needs --trim and --spine";
  // Pictures[0] and Pictures[1] are the cover and root pictures. The wrap supplies these and the
  // proportions itself, so giving them too is refused.
  if (!a.Settings.Pictures[0].empty() || !a.Settings.Pictures[1].empty() || a.Settings.Proportions)
    return "--wrap gives the front, the spine and the proportions: leave out --cover, --root "
           "and --proportions";
  constexpr double kDefaultBleedInches = 0.125;
  constexpr double kMillimetresPerInch = 25.4;
  WrapLayout layout;
  layout.TrimWidth = *w.TrimWidth;
  layout.TrimHeight = *w.TrimHeight;
  layout.Spine = *w.Spine;
  // Only the default bleed follows --unit: 0.125 in, or 0.125 × 25.4 = 3.175 mm. Lengths that were
  // given pass on in the unit they were written in.
  layout.Bleed =
      w.Bleed.value_or(kDefaultBleedInches * (w.Millimetres ? kMillimetresPerInch : 1.0));
  a.Settings.Wrap = WrapPicture{w.File, layout};
  return "";
}

}  // namespace

std::string NewUsage() {
  NewArguments arguments;
  OptionParser parser;
  DescribeNew(parser, arguments);
  return parser.Usage();
}

int RunNew(CliContext& context, const std::vector<std::string>& args) {
  NewArguments arguments;
  OptionParser parser;
  DescribeNew(parser, arguments);
  // A value in done ends the command at once with that exit status.
  if (const std::optional<int> done = ReadCommandArguments(parser, "new", args, kNewIntroduction))
    return *done;

  // Checked after parsing, since the wrap's options may come in any order. A refusal prints the
  // usage as a parse error would and gives kExitUsage.
  if (const std::string refusal = TakeWrap(arguments); !refusal.empty()) {
    PrintMessage("new", refusal);
    std::cerr << "Usage: quirelle new " << parser.Usage() << "\n";
    return kExitUsage;
  }
  // The --from file is read before the host and Program are made, so a missing, irregular or
  // oversize file is a usage error too.
  if (!arguments.ChangesFile.empty()) {
    try {
      arguments.Settings.Changes = ReadChangesText(arguments.ChangesFile);
    } catch (const InputError& e) {
      PrintMessage("new", e.what());
      return kExitUsage;
    }
  }
  HeadlessHost host("new");
  Program program(host, context.ProgramFolder);
  try {
    // MakeCover does the work; the settings carry the parsed options, the wrap taken by TakeWrap
    // and any --from text.
    const MadeCover made = MakeCover(program, arguments.Cover, arguments.Settings);
    // Paths MakeCover could not remove are reported, but the exit status stays kExitOk.
    for (const std::string& path : made.Unrestored)
      PrintMessage("new", "scratch folder left: could not remove " + path);
    std::cout << "Saved " << made.CoverFile << " with its pictures in " << made.Folder << "/\n";
    return kExitOk;
  } catch (const Error& e) {
    // An Error with an empty message is not printed, but its kind still picks the status.
    if (*e.what() != '\0') PrintMessage("new", e.what());
    // An InputError, a refusal, gives kExitUsage; any other Error gives kExitFailed.
    return dynamic_cast<const InputError*>(&e) != nullptr ? kExitUsage : kExitFailed;
  }
}

}  // namespace qe
