#pragma once
// A new cover made, given its pictures and settings, and saved with its book folder: the
// program's "New...", the "Browse" buttons and "Save..." without the windows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/main_picture_files.h"
#include "session/wrap_pictures.h"

namespace qe {

struct Program;

// A full-wrap print picture in place of the front and spine pictures.
struct WrapPicture {
  std::string File;
  WrapLayout Layout;
};

struct NewCoverSettings {
  bool Box = false;
  // Proportions along X, Y and Z as the Main tab's track bars hold them: position / 50.
  std::optional<std::array<float, 3>> Proportions;
  MainPictureFiles Pictures;  // the default pictures where none is given
  bool HqResize = false;
  bool DrawBackground = false;
  bool DrawTable = false;
  bool Shadow = false;
  bool Reflection = false;
  std::optional<std::uint32_t> BackColor;  // 0x00BBGGRR
  std::optional<double> Turn;              // the camera's Yaw, degrees
  std::optional<double> Tilt;              // the camera's Pitch, degrees
  std::optional<double> Zoom;
  // Replace an existing cover file and the main pictures of an existing book folder.
  bool Force = false;
  // Cut into the front, the spine and an item on the back face that shows the back cover; the
  // proportions follow the trim and the spine.
  std::optional<WrapPicture> Wrap;
  // JSON of the shape "info" prints, applied to the new cover after the settings above, as
  // `apply` applies it.
  std::optional<std::string> Changes;
};

// Throws InputError saying why when a cover can't be saved at the path given under its name (no
// usable name, a folder in the way, no folder to hold it, a file where the book folder goes),
// and, unless replace, when the cover file or the book folder is there already.
void CheckNewCoverPath(const std::string& given, const std::string& appPath, bool replace);

struct MadeCover {
  std::string CoverFile;  // the cover file written
  std::string Folder;     // its book folder
  // What was left of the scratch folder when it could not be removed; empty normally.
  std::vector<std::string> Unrestored;
};

// Starts a headless session for the program, makes the cover in a scratch folder of its own and
// saves it as coverPath (see SaveNewCover: without settings.Force nothing is replaced, also not
// what another run saved meanwhile). Everything given is read first: a picture that can't be
// used throws InputError before anything is written. Given a front picture, the width gives the
// front the picture's shape unless proportions are given, and the spine, unless given, is plain
// in the front's colour at the spine; a spine picture taller than wide is turned to run along
// the spine.
// A later failure throws Error (InputError when the name was taken meanwhile) after every file
// and folder the work changed is put back and the scratch folder removed (what could not be is
// in the error's text); a refusal the host has shown already throws with no text of its own.
// SIGINT and SIGTERM remove the scratch folder before they end the process.
MadeCover MakeCover(Program& program, const std::string& coverPath,
                    const NewCoverSettings& settings);

}  // namespace qe
