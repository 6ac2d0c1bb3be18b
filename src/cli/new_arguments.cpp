/*
 * Reads the arguments of "new" into a NewArguments one argument at a time. Options take their
 * value inline after '=' or as the next argument, each is checked as it comes, and the first
 * refusal ends the reading with its text. The helpers below turn a value into a number, a
 * range-checked number, three rounded proportions or a colour, refusing anything else. The
 * caller's NewArguments is written only when the whole line is accepted and a cover file was
 * named.
 */
#include "cli/new_arguments.h"

#include <charconv>
#include <cmath>

namespace qe {

namespace {

// A plain decimal number such as "1.5" or "-30"; no infinities, no "not a number".
std::optional<double> ParseDecimal(const std::string& text) {
  double value = 0;
  // The fixed format takes no exponent, so "1e3" stops at 'e' and the end check below refuses it;
  // a leading '+' is refused as well.
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

// A number within min ... max, or a refusal naming the option and the range.
std::string ParseInRange(const std::string& option, const std::string& text, double min, double max,
                         const char* range, std::optional<double>& out) {
  const std::optional<double> value = ParseDecimal(text);
  // Both ends count as inside; out is left alone on a refusal.
  if (!value || *value < min || *value > max)
    return option + " " + text + ": give a number from " + range;
  out = value;
  return "";
}

// Three proportions "X,Y,Z", each 0.2 ... 2.0, kept to the track bars' steps of 1/50.
std::string ParseProportions(const std::string& text, std::array<float, 3>& out) {
  // Splitting on every comma keeps empty parts, so "1,,1" has three parts and ParseDecimal refuses
  // its empty one.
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
    // Rounds to the nearest 1/50: 1.234 is 61.7 fiftieths, rounded to 62, stored as 1.24.
    out[axis] = static_cast<float>(std::lround(*value * 50)) / 50;
  }
  return "";
}

// "RRGGBB" or "#RRGGBB" as a colour value 0x00BBGGRR.
std::optional<std::uint32_t> ParseColour(std::string text) {
  if (!text.empty() && text[0] == '#') text.erase(0, 1);
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return std::nullopt;
  const std::uint32_t rgb = static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
  // Swaps the red and blue bytes: "#FF8000" reads as 0xFF8000 and becomes 0x000080FF.
  return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

}  // namespace

std::string ParseNewArguments(const std::vector<std::string>& args, NewArguments& out) {
  NewArguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    // Only "--" options split at '='. Any other argument keeps its '=' and is read as a cover file
    // or as an unknown option.
    if (arg.rfind("--", 0) == 0) {
      if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
        inlineValue = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      }
    }
    std::string text;
    // Takes the option's value into text, moving i past it when it is the next argument, whatever
    // that argument looks like, so "--turn -30" reads -30. An empty value is refused.
    const auto value = [&]() -> std::string {
      if (inlineValue) {
        text = *inlineValue;
      } else if (i + 1 < args.size()) {
        text = args[++i];
      } else {
        return arg + " needs a value";
      }
      return text.empty() ? arg + " needs a value" : "";
    };
    const auto flag = [&](bool& into) -> std::string {
      if (inlineValue) return arg + " takes no value";
      into = true;
      return "";
    };
    std::string refusal;
    // An option given twice keeps its later value, for pictures and for every other valued option.
    if (const std::optional<int> n = MainPictureOption(arg)) {
      refusal = value();
      if (refusal.empty()) parsed.Pictures[static_cast<std::size_t>(*n - 1)] = text;
    } else if (arg == "--proportions") {
      refusal = value();
      std::array<float, 3> sizes{};
      if (refusal.empty()) refusal = ParseProportions(text, sizes);
      if (refusal.empty()) parsed.Proportions = sizes;
    } else if (arg == "--back-color") {
      refusal = value();
      if (refusal.empty()) {
        parsed.BackColor = ParseColour(text);
        if (!parsed.BackColor) refusal = "--back-color " + text + ": give RRGGBB in hexadecimal";
      }
    } else if (arg == "--turn") {
      refusal = value();
      if (refusal.empty()) refusal = ParseInRange(arg, text, -360, 360, "-360 to 360", parsed.Turn);
    } else if (arg == "--tilt") {
      refusal = value();
      if (refusal.empty()) refusal = ParseInRange(arg, text, -90, 90, "-90 to 90", parsed.Tilt);
    } else if (arg == "--zoom") {
      refusal = value();
      if (refusal.empty()) refusal = ParseInRange(arg, text, 0.0001, 4, "0.0001 to 4", parsed.Zoom);
    } else if (arg == "--box") {
      refusal = flag(parsed.Box);
    } else if (arg == "--hq-resize") {
      refusal = flag(parsed.HqResize);
    } else if (arg == "--draw-background") {
      refusal = flag(parsed.DrawBackground);
    } else if (arg == "--draw-table") {
      refusal = flag(parsed.DrawTable);
    } else if (arg == "--shadow") {
      refusal = flag(parsed.Shadow);
    } else if (arg == "--reflection") {
      refusal = flag(parsed.Reflection);
    } else if (!arg.empty() && arg[0] == '-') {
      // The refusal quotes the argument as given, including any "=value".
      refusal = "unknown option " + args[i];
    } else if (arg.empty()) {
      refusal = "an empty argument";
    } else if (parsed.Cover.empty()) {
      parsed.Cover = arg;
    } else {
      refusal = "more than one cover file: " + arg;
    }
    if (!refusal.empty()) return refusal;
  }
  if (parsed.Cover.empty()) return "no cover file given";
  out = parsed;
  return "";
}

}  // namespace qe
