/*
 * Pushes the cover into the controls first, then refills the item list, which resets the selection
 * to item 0, or to -1 on an empty cover.
 */
#include "document/cover_controls.h"

#include "app/host.h"
#include "app/program.h"

namespace qe {

void RefreshList(Program& program) {
  program.SelectedItem = program.Cover.ItemCount > 0 ? 0 : -1;
  program.host.ItemListRefreshed();
}

void CoverToControls(Program& program) {
  program.host.CoverToControls();
  RefreshList(program);
}

}  // namespace qe
