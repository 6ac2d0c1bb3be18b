#pragma once
// Bringing the windows in step with the document after it changed as a whole.

namespace qe {

struct Program;

// Refills the item list: item 0 becomes the selected item when there is one, else none.
void RefreshList(Program& program);

// Pushes the cover into the Main Control window, then RefreshList.
void CoverToControls(Program& program);

}  // namespace qe
