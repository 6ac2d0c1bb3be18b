#include "cli/view_options.h"

#include "app/decimal.h"

namespace qe {

namespace {

// A number within min ... max, or a refusal naming the option and the range.
OptionParser::Take InRange(const char* option, double min, double max, const char* range,
                           std::optional<double>& out) {
  return [=, &out](const std::string& text) -> std::string {
    const std::optional<double> value = ParseDecimal(text);
    if (!value || *value < min || *value > max)
      return std::string(option) + " " + text + ": give a number from " + range;
    out = value;
    return "";
  };
}

// The help of an option, then its default on the same line or, given a leading line break, on
// the next.
std::string WithDefault(const char* help, const char* defaults) {
  return std::string(help) + (*defaults == '\n' ? "" : " ") + defaults;
}

}  // namespace

void AddViewOptions(OptionParser& parser, std::optional<double>& turn, std::optional<double>& tilt,
                    std::optional<double>& zoom, const ViewOptionDefaults& defaults) {
  parser.Value("--turn", "DEGREES",
               WithDefault("turn the view about the upright axis, -360 ... 360", defaults.Turn),
               InRange("--turn", -360, 360, "-360 to 360", turn));
  parser.Value("--tilt", "DEGREES",
               WithDefault("tilt the view about the horizontal axis, -90 ... 90", defaults.Tilt),
               InRange("--tilt", -90, 90, "-90 to 90", tilt));
  parser.Value("--zoom", "Z", WithDefault("the view's zoom, 0.0001 ... 4", defaults.Zoom),
               InRange("--zoom", 0.0001, 4, "0.0001 to 4", zoom));
}

}  // namespace qe
