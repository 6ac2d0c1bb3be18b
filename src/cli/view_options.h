#pragma once
// --turn, --tilt and --zoom: the camera's Yaw, Pitch and Zoom, with the ranges the View Control
// window allows.

#include <optional>

#include "cli/options.h"

namespace qe {

struct ViewOptionDefaults {
  const char* Turn;  // the end of each option's help, "(default 0)" say
  const char* Tilt;
  const char* Zoom;
};

// Turn -360 ... 360 and tilt -90 ... 90 degrees, zoom 0.0001 ... 4, as decimals with a '.'.
void AddViewOptions(OptionParser& parser, std::optional<double>& turn, std::optional<double>& tilt,
                    std::optional<double>& zoom, const ViewOptionDefaults& defaults);

}  // namespace qe
