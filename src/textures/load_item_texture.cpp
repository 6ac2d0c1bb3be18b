#include "textures/load_item_texture.h"

#include <stdexcept>
#include <string>

#include "app/program.h"
#include "document/book_folder.h"
#include "engine/scene.h"
#include "engine/texture_conversion.h"
#include "textures/texture_slots.h"

namespace qe {

namespace {

constexpr int kBumpMapping = 5;
constexpr int kBumpMappingWithCover = 6;

void Reload(tGLScene& scene, int slot, const std::string& path, int mode) {
  scene.ReleaseTexture(slot);
  scene.LoadConvertedTexture(slot, path, mode);
}

}  // namespace

int ItemTextureMode(int method) {
  constexpr int kModes[] = {kConvertPlain,
                            kConvertIntensityAlpha,
                            kConvertBlackTransparent,
                            kConvertWhiteTransparent,
                            kConvertInverseIntensityAlpha,
                            kConvertPlain,
                            kConvertIntensityAlpha};
  constexpr int kCount = static_cast<int>(sizeof kModes / sizeof kModes[0]);
  return method >= 0 && method < kCount ? kModes[method] : kConvertPlain;
}

bool MethodUsesRelief(int method) {
  return method == kBumpMapping || method == kBumpMappingWithCover;
}

void LoadItemTexture(Program& program, tGLScene& scene, int i, const PreparationHooks& hooks) {
  if (i < 0 || i >= kMaxItems) throw std::out_of_range("No item " + std::to_string(i));
  const int method = program.Cover.Items[i].Method;
  const std::string folder = BookFolder(program.AppPath, program.Cover);
  const std::string path = ItemPictureFile(folder, i);

  scene.ReleaseTexture(ItemSlot(i));
  program.LogEvent("Load texture: " + path);
  scene.LoadConvertedTexture(ItemSlot(i), path, ItemTextureMode(method));
  if (MethodUsesRelief(method)) {
    program.LogEvent("Generating additional bump textures");
    Reload(scene, ReliefSlot(i), path, kConvertDarkened);
    Reload(scene, InvertedReliefSlot(i), path, kConvertInvertedDarkened);
  }
  // The relief maps come from the item's picture; what the relief lights is the cover itself.
  if (method == kBumpMappingWithCover)
    Reload(scene, ItemSlot(i), MainPictureFile(folder, 1), kConvertPlain);
  if (hooks.RestartFramePeriod) hooks.RestartFramePeriod(program.host.Ticks());
}

}  // namespace qe
