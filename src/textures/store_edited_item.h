#pragma once
// The Edit Item window written back into its item, with the item's picture when it changed.

#include "textures/preparation_hooks.h"

namespace qe {

struct Program;
class tGLScene;

inline constexpr const char* kTextPicture = "text";  // PictureFile of a rendered text

// Writes Program::EditItem into item EditedIndex and clears Flags.ApplyPending. When
// Flags.PictureChanged is set, the window's picture is saved as the item's <i>.jpg in the book
// folder (resized to its texture size when it is not one), loaded into the item's slots and the
// flag cleared. The item list is told of the (new) name. Throws Error for an index outside the
// item table (nothing is written then), and when the picture cannot be saved (PictureError when
// it can't be encoded or written): the item's fields are written by then, its picture file is
// as it was.
void StoreEditedItem(Program& program, tGLScene& scene, const PreparationHooks& hooks = {});

}  // namespace qe
