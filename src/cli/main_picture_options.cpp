/*
 * Maps the four main picture options to their numbers and reads the given picture files into
 * bitmaps, all or none. The caller's array changes only when every given file was read and is at
 * least 2x2.
 */
#include "cli/main_picture_options.h"

#include "codecs/picture_file.h"

namespace qe {

std::optional<int> MainPictureOption(const std::string& option) {
  constexpr const char* kOptions[] = {"--cover", "--root", "--background", "--table"};
  for (int n = 1; n <= 4; ++n)
    if (option == kOptions[n - 1]) return n;
  return std::nullopt;
}

std::string ReadMainPictures(const MainPictureFiles& files, std::array<Bitmap, 4>& pictures) {
  std::array<Bitmap, 4> read;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i].empty()) continue;
    try {
      read[i] = ReadPicture(files[i]);
    } catch (const PictureError& error) {
      return error.what();
    }
    // A 1x500 picture, for example, is refused here.
    if (read[i].Width < 2 || read[i].Height < 2)
      return "Picture too small for a texture: " + files[i] + " (" + std::to_string(read[i].Width) +
             "x" + std::to_string(read[i].Height) + ")";
  }
  pictures = std::move(read);
  return "";
}

}  // namespace qe
