#include "cli/render_textures.h"

#include <string>

#include "app/program.h"
#include "document/book_folder.h"
#include "textures/load_item_texture.h"
#include "textures/main_picture_texture.h"

namespace qe {

void LoadCoverTexturesReadOnly(Program& program, tGLScene& scene) {
  const std::string folder = BookFolder(program.AppPath, program.Cover);
  program.LogEvent("Loading textures...");
  // Opening a cover in the program re-encodes the main pictures into the book folder first;
  // here they are only read.
  for (int n = 1; n <= 4; ++n) {
    const std::string file = MainPictureFile(folder, n);
    program.LogEvent("Loading " + file);
    LoadMainPictureTexture(scene, n, file);
  }
  for (int i = 0; i < program.Cover.ItemCount && i < kMaxItems; ++i)
    LoadItemTexture(program, scene, i);
}

}  // namespace qe
