#pragma once
// The two texture requests that the frame serves after drawing: a new main picture
// (TextureReloadRequest) and an edited item (ApplyPending). A failure is reported once, with a
// message box and a log line, and its request dropped, so the next frame does not try again.

#include "textures/preparation_hooks.h"

namespace qe {

struct Program;
class tGLScene;

// Runs PrepareMainPicture when TextureReloadRequest is set.
void ServeTextureReloadRequest(Program& program, tGLScene& scene);

// Runs StoreEditedItem when ApplyPending is set; a failure also drops PictureChanged.
void ServeApplyPending(Program& program, tGLScene& scene, const PreparationHooks& hooks = {});

}  // namespace qe
