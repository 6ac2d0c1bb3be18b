/*
 * Holds the usage line and the help text printed for "new", and the values ParseNewArguments fills
 * in from its arguments. Each optional field is left empty, and each flag false, when its option
 * isn't given.
 */
#pragma once
// The command line of "quirelle new".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/main_picture_options.h"

namespace qe {

// Written out by hand rather than derived from ParseNewArguments, so the two must be changed
// together.
inline constexpr const char* kNewUsage =
    "COVER.qe [--box] [--proportions X,Y,Z] [--cover IMG] [--root IMG] [--background IMG] "
    "[--table IMG] [--hq-resize] [--draw-background] [--draw-table] [--shadow] [--reflection] "
    "[--back-color RRGGBB] [--turn DEGREES] [--tilt DEGREES] [--zoom Z]";

// The ranges and the 0.02 step stated here are the ones ParseNewArguments enforces: -360 to 360,
// -90 to 90, 0.0001 to 4, and 0.2 to 2.0 rounded to 1/50.
inline constexpr const char* kNewHelp =
    "Makes a new cover as \"New...\" does, takes the given pictures as the \"Browse\" buttons\n"
    "do, and saves the cover to COVER.qe (\".qe\" is added when missing) with its pictures in\n"
    "the book folder books/NAME/ of the program folder. An existing COVER.qe is replaced and an\n"
    "existing book folder is reused (its main pictures are replaced, other files stay).\n"
    "\n"
    "  --cover IMG, --root IMG, --background IMG, --table IMG\n"
    "                       the main pictures (JPEG or PNG); the default pictures otherwise.\n"
    "                       They are stored as textures with sides of powers of two, at most\n"
    "                       1024. The background picture's size becomes the cover's\n"
    "                       picture size, the size \"render\" draws at\n"
    "  --box                a box instead of a book\n"
    "  --proportions X,Y,Z  the proportions along X, Y and Z, each 0.2 ... 2.0 (default 1,1,1),\n"
    "                       kept to steps of 0.02 as the proportion bars keep them\n"
    "  --hq-resize          resize the given pictures with the Lanczos3 filter, each\n"
    "                       side to at least 256\n"
    "  --draw-background    draw the background picture behind the object\n"
    "  --draw-table         draw the table\n"
    "  --shadow             the object casts a shadow\n"
    "  --reflection         the table reflects the object (shows with the table)\n"
    "  --back-color RRGGBB  the background colour (default FFFFFF)\n"
    "  --turn DEGREES       turn the view about the upright axis, -360 ... 360 (default 0)\n"
    "  --tilt DEGREES       tilt the view about the horizontal axis, -90 ... 90 (default 0)\n"
    "  --zoom Z             the view's zoom, 0.0001 ... 4 (default 0.5)\n"
    "\n"
    "A bad value or picture is refused (exit status 2) before anything is written; a failure\n"
    "later (exit status 1) puts back every file and folder the command had changed.\n";

struct NewArguments {
  // The one positional argument; ParseNewArguments refuses the line when it stays empty.
  std::string Cover;
  bool Box = false;
  // Proportions along X, Y and Z as the Main tab's track bars hold them: position / 50.
  std::optional<std::array<float, 3>> Proportions;
  // Indexed by main picture number minus one, with an empty string where no file was given.
  MainPictureFiles Pictures;
  bool HqResize = false;
  bool DrawBackground = false;
  bool DrawTable = false;
  bool Shadow = false;
  bool Reflection = false;
  // For example, RRGGBB 3366CC is stored as 0x00CC6633.
  std::optional<std::uint32_t> BackColor;  // 0x00BBGGRR
  std::optional<double> Turn;              // the camera's Yaw, degrees
  std::optional<double> Tilt;              // the camera's Pitch, degrees
  // Only values from 0.0001 to 4 are accepted, so a stored zoom is never zero or negative.
  std::optional<double> Zoom;
};

// Reads the arguments after "new". Returns why they are refused, or an empty text.
std::string ParseNewArguments(const std::vector<std::string>& args, NewArguments& out);

}  // namespace qe
