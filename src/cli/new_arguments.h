#pragma once
// The command line of "quirelle new".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/main_picture_options.h"

namespace qe {

inline constexpr const char* kNewUsage =
    "COVER.qe [--box] [--proportions X,Y,Z] [--cover IMG] [--root IMG] [--background IMG] "
    "[--table IMG] [--hq-resize] [--draw-background] [--draw-table] [--shadow] [--reflection] "
    "[--back-color RRGGBB] [--turn DEGREES] [--tilt DEGREES] [--zoom Z]";

struct NewArguments {
  std::string Cover;
  bool Box = false;
  // Proportions along X, Y and Z as the Main tab's track bars hold them: position / 50.
  std::optional<std::array<float, 3>> Proportions;
  MainPictureFiles Pictures;
  bool HqResize = false;
  bool DrawBackground = false;
  bool DrawTable = false;
  bool Shadow = false;
  bool Reflection = false;
  std::optional<std::uint32_t> BackColor;  // 0x00BBGGRR
  std::optional<double> Turn;              // the camera's Yaw, degrees
  std::optional<double> Tilt;              // the camera's Pitch, degrees
  std::optional<double> Zoom;
};

// Reads the arguments after "new". Returns why they are refused, or an empty text.
std::string ParseNewArguments(const std::vector<std::string>& args, NewArguments& out);

}  // namespace qe
