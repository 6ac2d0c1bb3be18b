#pragma once
// Which tool windows the main window's double-click and "Window" menu show.

namespace qe {

struct ToolWindowsShown {
  bool ViewControl = false;
  bool MainControl = false;
  bool EditItem = false;
};

// The windows shown after a double-click on the main window: the Edit Item window when the View
// Control window is up and there are items; the View Control window; and the Main Control
// window while a high-quality picture is shown.
ToolWindowsShown AfterDoubleClick(ToolWindowsShown now, int itemCount, bool highQuality);

// "Show Edit Item window": that window when there are items, else the Main Control window.
ToolWindowsShown AfterShowEditItemCommand(ToolWindowsShown now, int itemCount);

}  // namespace qe
