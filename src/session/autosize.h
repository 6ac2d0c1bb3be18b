#pragma once
// "Autosize output window": the client area takes the cover's picture size, scaled down with
// its aspect ratio where the screen is too small for the window around it.

#include <optional>

#include "app/host.h"

namespace qe {

struct Program;

struct ClientArea {
  int Width = 0;
  int Height = 0;

  bool operator==(const ClientArea&) const = default;
};

// The client size for a picture of target's size when the window adds border (its size minus
// the client's) around it: first kept within the screen's height, then within its width.
ClientArea FitClientArea(ClientArea target, ClientArea border, const ScreenSize& screen);

// Logs the request and returns the client size for the cover's background picture size, or for
// the Background picture of the Main Control window when the cover records none. Nothing when
// there is no picture size to go by.
std::optional<ClientArea> AutosizeClientArea(Program& program, ClientArea border,
                                             const ScreenSize& screen);

}  // namespace qe
