#include "textures/texture_requests.h"

#include <exception>

#include "app/program.h"
#include "textures/prepare_main_picture.h"
#include "textures/store_edited_item.h"

namespace qe {

namespace {

// Preparation throws Error; anything else (out of memory, a thread that could not start) is
// reported the same way, so the frame goes on.
void Report(Program& program, const std::exception& error) {
  program.LogEvent(std::string("ERROR: ") + error.what());
  program.host.MessageBox(error.what());
}

}  // namespace

void ServeTextureReloadRequest(Program& program, tGLScene& scene) {
  if (!program.Flags.TextureReloadRequest) return;
  try {
    PrepareMainPicture(program, scene);
  } catch (const std::exception& error) {
    program.Flags.TextureReloadRequest = false;
    Report(program, error);
  }
}

void ServeApplyPending(Program& program, tGLScene& scene, const PreparationHooks& hooks) {
  if (!program.Flags.ApplyPending) return;
  try {
    StoreEditedItem(program, scene, hooks);
  } catch (const std::exception& error) {
    program.Flags.ApplyPending = false;
    program.Flags.PictureChanged = false;
    Report(program, error);
  }
}

}  // namespace qe
