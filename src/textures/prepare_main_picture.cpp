#include "textures/prepare_main_picture.h"

#include <stdexcept>

#include "app/program.h"
#include "document/book_folder.h"
#include "textures/book_folder_prep.h"
#include "textures/main_picture_texture.h"
#include "textures/resize_texture_file.h"

namespace qe {

void PrepareMainPicture(Program& program, tGLScene& scene) {
  AnnouncePreparation(program);
  const int n = program.Flags.TextureSlot;
  if (n < 1 || n > kMainPictureCount)
    throw std::out_of_range("No main picture " + std::to_string(n));
  const std::string folder = EnsureBookFolder(program);
  const std::string path = MainPictureFile(folder, n);
  SaveTexturePicture(program.MainPictures[static_cast<std::size_t>(n - 1)], path,
                     program.Cover.HQTextureResizing != 0, "Saving to ",
                     [&program](const std::string& line) { program.LogEvent(line); });
  program.Flags.TexturePath = path;
  LoadMainPictureTexture(scene, n, path);
  program.Flags.TextureReloadRequest = false;
}

}  // namespace qe
