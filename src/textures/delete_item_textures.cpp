/*
 * Deletes the selected item and then reloads the textures of every item that moved down into the
 * freed place.
 */
#include "textures/delete_item_textures.h"

#include "app/program.h"
#include "document/cover_items.h"
#include "textures/load_item_texture.h"

namespace qe {

void DeleteItemWithTextures(Program& program, tGLScene& scene, const PreparationHooks& hooks) {
  const int selected = program.SelectedItem;
  // Checked before DeleteItem, which changes the count. With 5 items and item 2 selected, 4 are
  // left and items 2 and 3 are reloaded.
  const bool deletes = selected >= 0 && selected < program.Cover.ItemCount;
  DeleteItem(program);
  if (!deletes) return;
  for (int i = selected; i < program.Cover.ItemCount; ++i)
    LoadItemTexture(program, scene, i, hooks);
}

}  // namespace qe
