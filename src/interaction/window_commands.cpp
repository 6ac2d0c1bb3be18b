/*
 * Computes which tool windows become visible; both functions only switch windows on, never off.
 */
#include "interaction/window_commands.h"

namespace qe {

ToolWindowsShown AfterDoubleClick(ToolWindowsShown now, int itemCount, bool highQuality) {
  ToolWindowsShown after = now;
  // This tests the state before the call, so the first double-click opens View Control and a later
  // one adds Edit Item.
  if (now.ViewControl && itemCount > 0 && !now.EditItem) after.EditItem = true;
  if (!now.ViewControl) after.ViewControl = true;
  if (highQuality && !now.MainControl) after.MainControl = true;
  return after;
}

ToolWindowsShown AfterShowEditItemCommand(ToolWindowsShown now, int itemCount) {
  ToolWindowsShown after = now;
  (itemCount > 0 ? after.EditItem : after.MainControl) = true;
  return after;
}

}  // namespace qe
