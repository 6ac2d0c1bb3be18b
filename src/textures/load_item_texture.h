#pragma once
// An item's picture <i>.jpg from the book folder into its scene slots, converted as its
// texturing method asks.

#include "textures/preparation_hooks.h"

namespace qe {

struct Program;
class tGLScene;

// The conversion mode of ItemSlot(i) for a texturing method (Edit Item "Method" list); plain
// for a value outside the list.
int ItemTextureMode(int method);

// Loads item i's picture into ItemSlot(i) (and, when MethodUsesRelief, its two relief slots;
// "Bump mapping with cover texture" then shows the book folder's main1.jpg in ItemSlot(i)),
// releasing each slot first. Load failures are reported by the scene. Throws Error for an index
// outside the item table.
void LoadItemTexture(Program& program, tGLScene& scene, int i, const PreparationHooks& hooks = {});

}  // namespace qe
