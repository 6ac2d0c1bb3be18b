#pragma once
// A new cover made, given its pictures and settings, and saved with its book folder: the
// program's "New...", the "Browse" buttons and "Save..." without the windows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/main_picture_files.h"

namespace qe {

struct Program;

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
};

// Throws InputError saying why when a cover can't be saved at the path given under its name (no
// usable name, a folder in the way, no folder to hold it, a file where the book folder goes).
void CheckNewCoverPath(const std::string& given, const std::string& appPath);

struct MadeCover {
  std::string CoverFile;  // the cover file written
  std::string Folder;     // its book folder
  // Files and folders that could not be put back as they were; empty normally.
  std::vector<std::string> Unrestored;
};

// Starts a headless session for the program, makes the cover and saves it as coverPath.
// Everything given is read first: a picture that can't be used throws InputError before anything
// is written. A later failure throws Error after every file and folder the work changed is put
// back (what could not be is in the error's text); a refusal the host has shown already throws
// with no text of its own.
MadeCover MakeCover(Program& program, const std::string& coverPath,
                    const NewCoverSettings& settings);

}  // namespace qe
