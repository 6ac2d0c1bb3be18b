/*
 * Decodes the pictures given by file for the four main pictures. Decoder failures and too-small
 * pictures become InputError, and AnyGiven tells whether any file was given.
 */
#include "session/main_picture_files.h"

#include "app/error.h"
#include "codecs/picture_file.h"

namespace qe {

MainPictureBitmaps ReadMainPictures(const MainPictureFiles& files) {
  MainPictureBitmaps read;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i].empty()) continue;
    try {
      read[i] = ReadPicture(files[i]);
    } catch (const PictureError& error) {
      throw InputError(error.what());
    }
    // A side of one pixel is refused; a 2x2 picture passes.
    if (read[i].Width < 2 || read[i].Height < 2)
      throw InputError("Picture too small for a texture: " + files[i] + " (" +
                       std::to_string(read[i].Width) + "x" + std::to_string(read[i].Height) + ")");
  }
  return read;
}

bool AnyGiven(const MainPictureFiles& files) {
  for (const std::string& file : files)
    if (!file.empty()) return true;
  return false;
}

}  // namespace qe
