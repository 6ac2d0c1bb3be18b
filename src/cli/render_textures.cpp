#include "cli/render_textures.h"

#include <string>

#include "app/program.h"
#include "document/book_folder.h"
#include "engine/scene.h"
#include "engine/texture_conversion.h"

namespace qe {

namespace {

// The texture slot of a material of the book model, or -1 when the model has no such material.
int MaterialSlot(tGLScene& scene, int material) {
  const tModel& book = scene.Models[0];
  if (material >= static_cast<int>(book.Materials.size())) return -1;
  return book.Materials[material].TextureSlot;
}

void LoadMainPictures(Program& program, tGLScene& scene, const std::string& folder) {
  for (int n = 1; n <= 4; ++n) {
    const std::string file = MainPictureFile(folder, n);
    program.LogEvent("Loading " + file);
    switch (n) {
      case 1:
        if (const int slot = MaterialSlot(scene, 0); slot >= 0) scene.LoadTexture(slot, file);
        scene.LoadTexture(18, file);
        break;
      case 2:
        if (const int slot = MaterialSlot(scene, 2); slot >= 0) scene.LoadTexture(slot, file);
        break;
      case 3:
        scene.LoadTexture(12, file);
        break;
      default:
        scene.LoadConvertedTexture(13, file, kConvertRadialFade);
        scene.LoadConvertedTexture(14, file, kConvertRing);
        break;
    }
  }
}

int ItemTextureMode(int method) {
  switch (method) {
    case 1:
    case 6:
      return kConvertIntensityAlpha;
    case 2:
      return kConvertBlackTransparent;
    case 3:
      return kConvertWhiteTransparent;
    case 4:
      return kConvertInverseIntensityAlpha;
    default:
      return kConvertPlain;
  }
}

void LoadItemPicture(Program& program, tGLScene& scene, const std::string& folder, int i) {
  const int method = program.Cover.Items[i].Method;
  const std::string file = ItemPictureFile(folder, i);
  program.LogEvent("Load texture: " + file);
  scene.LoadConvertedTexture(50 + i, file, ItemTextureMode(method));
  if (method == 5 || method == 6) {
    program.LogEvent("Generating additional bump textures");
    scene.LoadConvertedTexture(200 + i, file, kConvertDarkened);
    scene.LoadConvertedTexture(300 + i, file, kConvertInvertedDarkened);
  }
  if (method == 6) scene.LoadTexture(50 + i, MainPictureFile(folder, 1));
}

}  // namespace

void LoadCoverTexturesReadOnly(Program& program, tGLScene& scene) {
  const std::string folder = BookFolder(program.AppPath, program.Cover);
  program.LogEvent("Loading textures...");
  LoadMainPictures(program, scene, folder);
  for (int i = 0; i < program.Cover.ItemCount && i < kMaxItems; ++i)
    LoadItemPicture(program, scene, folder, i);
}

}  // namespace qe
