#pragma once
// An item's picture <i>.jpg from the book folder into its scene slots, converted as its
// texturing method asks.

#include "textures/preparation_hooks.h"

namespace qe {

struct Program;
class tGLScene;

// The conversion mode of slot 50 + i for a texturing method (Edit Item "Method" list); plain
// for a value outside the list.
int ItemTextureMode(int method);

// True for "Bump mapping" and "Bump mapping with cover texture", which also fill the relief
// slots 200 + i and 300 + i.
bool MethodUsesRelief(int method);

// Loads item i's picture into slot 50 + i (and the relief slots for the bump methods; "Bump
// mapping with cover texture" then shows the book folder's main1.jpg in slot 50 + i), releasing
// each slot first. Load failures are reported by the scene. Throws std::out_of_range for an index
// outside the item table.
void LoadItemTexture(Program& program, tGLScene& scene, int i, const PreparationHooks& hooks = {});

}  // namespace qe
