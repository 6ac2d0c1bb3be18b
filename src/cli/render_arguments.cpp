/*
 * Parses the arguments after "render" into RenderArguments. Each option is matched by name, takes
 * its value from "=..." or from the next argument, and is checked before it is stored; a lone
 * argument that isn't an option is the cover. Parsing fills a local copy and stops at the first
 * refusal, so out changes only when the whole line is accepted, and both the cover and -o are
 * required.
 */
#include "cli/render_arguments.h"

#include <charconv>
#include <limits>

namespace qe {

namespace {

// A whole decimal number in 0 ... max, digits only.
std::optional<std::uint64_t> ParseWhole(const std::string& text, std::uint64_t max) {
  // Signs, spaces and the empty text are refused here; from_chars then reports a value too large
  // for 64 bits as an error.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

std::optional<PictureSize> ParseSize(const std::string& text) {
  // The first x or X splits the sides: "640x480" gives 640 and 480, while "640x" or "x480" leaves
  // an empty side and is refused.
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  const auto width = ParseWhole(text.substr(0, x), std::numeric_limits<int>::max());
  const auto height = ParseWhole(text.substr(x + 1), std::numeric_limits<int>::max());
  if (!width || !height) return std::nullopt;
  return PictureSize{static_cast<int>(*width), static_cast<int>(*height)};
}

}  // namespace

bool SizeAllowed(const PictureSize& size) {
  return size.Width >= kSmallestSide && size.Width <= kLargestSide &&
         size.Height >= kSmallestSide && size.Height <= kLargestSide;
}

std::string ParseRenderArguments(const std::vector<std::string>& args, RenderArguments& out) {
  RenderArguments parsed;
  bool haveOutput = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    // Only long options take "--name=value"; "-o=out.png" stays one argument and is refused as
    // unknown.
    if (arg.rfind("--", 0) == 0) {
      if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
        inlineValue = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      }
    }
    // Takes the inline value when there is one, else consumes the next argument by advancing i; it
    // returns a refusal only when the option is the last argument.
    const auto value = [&](std::string& into) -> std::string {
      if (inlineValue) {
        into = *inlineValue;
        return "";
      }
      if (i + 1 >= args.size()) return arg + " needs a value";
      into = args[++i];
      return "";
    };
    std::string text;
    if (arg == "-o" || arg == "--output") {
      if (std::string e = value(text); !e.empty()) return e;
      const std::optional<PictureType> type = PictureTypeForName(text);
      if (!type) return "the output " + text + " must end in .jpg, .jpeg, .bmp or .png";
      parsed.Output = text;
      parsed.Type = *type;
      haveOutput = true;
    } else if (arg == "--size") {
      if (std::string e = value(text); !e.empty()) return e;
      const std::optional<PictureSize> size = ParseSize(text);
      if (!size || !SizeAllowed(*size))
        return "--size " + text + ": give WIDTHxHEIGHT, each side 16 ... 8192 pixels";
      parsed.Size = size;
    } else if (arg == "--hq") {
      if (std::string e = value(text); !e.empty()) return e;
      const auto passes = ParseWhole(text, 64);
      if (!passes || (*passes != 8 && *passes != 16 && *passes != 32 && *passes != 64))
        return "--hq " + text + ": the number of passes must be 8, 16, 32 or 64";
      parsed.Passes = static_cast<int>(*passes);
    } else if (arg == "--seed" || arg == "--time") {
      if (std::string e = value(text); !e.empty()) return e;
      const auto number = ParseWhole(text, std::numeric_limits<std::uint32_t>::max());
      if (!number) return arg + " " + text + ": give a whole number from 0 to 4294967295";
      (arg == "--seed" ? parsed.Seed : parsed.TimeMs) = static_cast<std::uint32_t>(*number);
    } else if (const std::optional<int> n = MainPictureOption(arg)) {
      if (std::string e = value(text); !e.empty()) return e;
      if (text.empty()) return arg + " needs a value";
      // The option's number is 1-based, so the first main picture lands at index 0.
      parsed.Pictures[static_cast<std::size_t>(*n - 1)] = text;
    } else if (arg == "--stencil-fix" && !inlineValue) {
      parsed.StencilFix = true;
    } else if (arg == "--floor-v2" && !inlineValue) {
      parsed.FloorV2 = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return "unknown option " + args[i];
    } else if (parsed.Cover.empty() && !arg.empty()) {
      parsed.Cover = arg;
    } else {
      return arg.empty() ? "an empty argument" : "more than one cover file: " + arg;
    }
  }
  if (parsed.Cover.empty()) return "no cover file given";
  if (!haveOutput) return "no output file given (-o OUT)";
  out = parsed;
  return "";
}

}  // namespace qe
