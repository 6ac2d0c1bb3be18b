#include "textures/main_picture_texture.h"

#include "engine/scene.h"
#include "engine/texture_conversion.h"
#include "textures/texture_slots.h"

namespace qe {

namespace {

// The book model in model slot 0 carries the Cover picture in material 0, Root in material 2.
int BookMaterialSlot(tGLScene& scene, int material) {
  const tModel& book = scene.Models[0];
  if (material >= static_cast<int>(book.Materials.size())) return -1;
  const int slot = book.Materials[static_cast<std::size_t>(material)].TextureSlot;
  return slot >= 0 && slot < kTextureSlotCount ? slot : -1;
}

void Reload(tGLScene& scene, int slot, const std::string& path, int mode) {
  if (slot < 0) return;
  scene.ReleaseTexture(slot);
  scene.LoadConvertedTexture(slot, path, mode);
}

}  // namespace

int MainPictureSlot(tGLScene& scene, int n) {
  switch (n) {
    case 1:
      return BookMaterialSlot(scene, 0);
    case 2:
      return BookMaterialSlot(scene, 2);
    case 3:
      return kBackgroundSlot;
    case 4:
      return kTableSlot;
    default:
      return -1;
  }
}

void LoadMainPictureTexture(tGLScene& scene, int n, const std::string& path) {
  const int slot = MainPictureSlot(scene, n);
  if (n == 4) {
    Reload(scene, slot, path, kConvertRadialFade);
    Reload(scene, slot + 1, path, kConvertRing);
    return;
  }
  Reload(scene, slot, path, kConvertPlain);
  if (n == 1) Reload(scene, kCoverCopySlot, path, kConvertPlain);
}

}  // namespace qe
