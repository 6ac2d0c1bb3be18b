/*
 * Maps main pictures 1 to 4 to scene texture slots and loads a prepared file into them. Cover and
 * Root go through the book model's materials, so their slot can be -1, and Reload skips a -1 slot
 * without touching the scene.
 */
#include "textures/main_picture_texture.h"

#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "engine/texture_conversion.h"

namespace qe {

namespace {

int BookMaterialSlot(tGLScene& scene, int material) {
  const tModel& book = scene.Models[kBookModel];
  // A material index past the model's list, or a material whose slot lies outside
  // 0..kTextureSlotCount-1, gives -1.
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
      return BookMaterialSlot(scene, kCoverMaterial);
    case 2:
      return BookMaterialSlot(scene, kRootMaterial);
    case 3:
      return kBackgroundSlot;
    case 4:
      return kLowerTableSlot;
    default:
      return -1;
  }
}

void LoadMainPictureTexture(tGLScene& scene, int n, const std::string& path) {
  // Table fills two slots from one file with different conversions, so it does not go through
  // MainPictureSlot's single slot.
  if (n == 4) {
    Reload(scene, kLowerTableSlot, path, kConvertRadialFade);
    Reload(scene, kUpperTableSlot, path, kConvertRing);
    return;
  }
  Reload(scene, MainPictureSlot(scene, n), path, kConvertPlain);
  if (n == 1) Reload(scene, kCoverCopySlot, path, kConvertPlain);
}

}  // namespace qe
