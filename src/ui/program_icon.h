#pragma once
// The program's icon on its main window, for title bars, task bars and window switchers: the
// pictures of the installed icon, compiled in, so a copy started from anywhere shows it.

#include <wx/iconbndl.h>

#include <cstddef>

namespace qe {

struct EmbeddedFile {
  const unsigned char* Data;
  std::size_t Size;
};

// 16, 32, 48, 64, 128 and 256 pixels a side.
inline constexpr int kProgramIconCount = 6;

// The PNG files of each size, smallest first (compiled in from the build's desktop icons).
extern const EmbeddedFile kProgramIconPng[kProgramIconCount];

// Every size of the icon that decodes.
wxIconBundle ProgramIcons();

}  // namespace qe
