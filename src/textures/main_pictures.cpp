/*
 * Holds the four decoded main pictures. LoadMainPicture stores one directly, while
 * ChooseMainPicture also records the path and slot in the request flags so that a later frame
 * prepares it.
 */
#include "textures/main_pictures.h"

#include "app/error.h"
#include "app/program.h"
#include "codecs/picture_file.h"

namespace qe {

namespace {

constexpr int kBackground = 3;

void CheckMainPicture(int n) {
  if (n < 1 || n > kMainPictureCount) throw Error("No main picture " + std::to_string(n));
}

}  // namespace

void LoadMainPicture(Program& program, int n, const std::string& path) {
  CheckMainPicture(n);
  program.MainPictures[static_cast<std::size_t>(n - 1)] = ReadPicture(path);
}

void ChooseMainPicture(Program& program, int n, const std::string& path) {
  ChooseMainPicture(program, n, path, ReadPicture);
}

void ChooseMainPicture(Program& program, int n, const std::string& path,
                       const PictureReader& read) {
  CheckMainPicture(n);
  program.LogEvent("Loading Texture from " + path);
  Bitmap picture;
  try {
    // The picture is read into a local first, so a failed read leaves the stored picture, the
    // cover and the flags untouched.
    picture = read(path);
  } catch (const PictureError& error) {
    program.LogEvent(error.what());
    program.host.MessageBox(error.what());
    throw InputError(error.what());
  }
  RequestFlags& flags = program.Flags;
  flags.TexturePath = path;
  if (n == kBackground) {
    program.Cover.BackPictureWidth = picture.Width;
    program.Cover.BackPictureHeight = picture.Height;
  }
  flags.TextureSlot = n;
  // A picture only 1 pixel wide or high is still stored and its path and slot are recorded, but no
  // reload is requested.
  if (picture.Width > 1 && picture.Height > 1) flags.TextureReloadRequest = true;
  program.MainPictures[static_cast<std::size_t>(n - 1)] = std::move(picture);
}

}  // namespace qe
