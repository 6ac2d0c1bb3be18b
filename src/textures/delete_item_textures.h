#pragma once
// "DELETE" with the textures following their items.

#include "textures/preparation_hooks.h"

namespace qe {

struct Program;
class tGLScene;

// Deletes the selected item (the later items and their pictures move down one place), then
// reloads the textures of every item that moved, so each item shows its own picture again.
// Without a selection only the list is refreshed.
void DeleteItemWithTextures(Program& program, tGLScene& scene, const PreparationHooks& hooks = {});

}  // namespace qe
