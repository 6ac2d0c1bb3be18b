#pragma once
// The four main picture options of the command line, --cover, --root, --background and --table,
// which take a picture as the Main Control window's "Browse" buttons do.

#include <array>
#include <optional>
#include <string>

#include "codecs/bitmap.h"

namespace qe {

inline constexpr const char* kMainPictureUsage =
    "[--cover IMG] [--root IMG] [--background IMG] [--table IMG]";

// The picture file given for main picture n at n - 1; empty when none was given.
using MainPictureFiles = std::array<std::string, 4>;

// Main picture number (1 Cover, 2 Root, 3 Background, 4 Table) of an option such as "--cover";
// nothing for any other text.
std::optional<int> MainPictureOption(const std::string& option);

// Reads every given picture, so that a bad one is refused before anything is written. Fills
// pictures (empty where no file was given) and returns an empty text, or returns why a picture
// can't be used: the file can't be read as JPEG or PNG, or it is a single row or column, which
// can't make a texture.
std::string ReadMainPictures(const MainPictureFiles& files, std::array<Bitmap, 4>& pictures);

}  // namespace qe
