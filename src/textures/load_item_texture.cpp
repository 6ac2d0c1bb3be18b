/*
 * Loads an item's picture file from the book folder into the scene. ItemTextureMode picks the
 * conversion from the item's texturing method. LoadItemTexture releases and refills the item's
 * slot, also fills the two relief slots for relief methods, and for BumpWithCover finally puts the
 * cover picture into the item's slot. The frame hook runs last.
 */
#include "textures/load_item_texture.h"

#include <string>

#include "app/error.h"
#include "app/program.h"
#include "document/book_folder.h"
#include "document/cover_codes.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "engine/texture_conversion.h"

namespace qe {

namespace {

void Reload(tGLScene& scene, int slot, const std::string& path, int mode) {
  scene.ReleaseTexture(slot);
  scene.LoadConvertedTexture(slot, path, mode);
}

}  // namespace

int ItemTextureMode(int method) {
  // Indexed by TexturingMethod.
  constexpr int kModes[kTexturingMethodCount] = {kConvertPlain,
                                                 kConvertIntensityAlpha,
                                                 kConvertBlackTransparent,
                                                 kConvertWhiteTransparent,
                                                 kConvertInverseIntensityAlpha,
                                                 kConvertPlain,
                                                 kConvertIntensityAlpha};
  return method >= 0 && method < kTexturingMethodCount ? kModes[method] : kConvertPlain;
}

void LoadItemTexture(Program& program, tGLScene& scene, int i, const PreparationHooks& hooks) {
  // The index is checked before any slot is released, so a bad index leaves the scene unchanged.
  if (i < 0 || i >= kMaxItems) throw Error("No item " + std::to_string(i));
  const int method = program.Cover.Items[i].Method;
  const std::string folder = BookFolder(program.AppPath, program.Cover);
  const std::string path = ItemPictureFile(folder, i);

  scene.ReleaseTexture(ItemSlot(i));
  program.LogEvent("Load texture: " + path);
  scene.LoadConvertedTexture(ItemSlot(i), path, ItemTextureMode(method));
  if (MethodUsesRelief(method)) {
    program.LogEvent("Generating additional bump textures");
    Reload(scene, ItemReliefSlot(i), path, kConvertDarkened);
    Reload(scene, ItemInvertedReliefSlot(i), path, kConvertInvertedDarkened);
  }
  // The relief maps come from the item's picture; what the relief lights is the cover itself.
  if (method == int(TexturingMethod::BumpWithCover))
    Reload(scene, ItemSlot(i), MainPictureFile(folder, 1), kConvertPlain);
  // The tick is read after all loading, so the new frame period starts after the slow work.
  if (hooks.RestartFramePeriod) hooks.RestartFramePeriod(program.host.Ticks());
}

}  // namespace qe
