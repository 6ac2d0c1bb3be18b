#pragma once
// The four main picture options that "new" and "render" share, --cover, --root, --background
// and --table, which take a picture as the Main Control window's "Browse" buttons do.

#include "cli/options.h"
#include "session/main_picture_files.h"

namespace qe {

void AddMainPictureOptions(OptionParser& parser, MainPictureFiles& files, const char* help);

}  // namespace qe
