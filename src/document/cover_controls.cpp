#include "document/cover_controls.h"

#include "app/program.h"
#include "document/cover_observer.h"

namespace qe {

void RefreshList(Program& program) {
  program.SelectedItem = program.Cover.ItemCount > 0 ? 0 : -1;
  if (program.Observer != nullptr) program.Observer->ItemListRefreshed();
}

void CoverToControls(Program& program) {
  if (program.Observer != nullptr) program.Observer->CoverToControls();
  RefreshList(program);
}

}  // namespace qe
