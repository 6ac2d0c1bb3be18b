#pragma once
// What the windows do when the document changes under them. The desktop front end attaches one
// to the program; without one (headless, tests) these steps do nothing.

namespace qe {

class CoverObserver {
 public:
  virtual ~CoverObserver() = default;

  // Pushes the cover's fields into the Main Control window; "High quality rendering" unchecked.
  virtual void CoverToControls() {}
  // The item list is refilled from the items; the selection (Program::SelectedItem) is item 0
  // when there is one, and the Edit Item window shows it.
  virtual void ItemListRefreshed() {}
  // Item n was added: its name joins the list, the list selects it and the Edit Item window
  // shows it.
  virtual void ItemAdded(int /*n*/) {}
  // Item i's line in the item list shows its (new) name.
  virtual void ItemRenamed(int /*i*/) {}
  virtual void HideEditItemWindow() {}
  // "Auto Rotation" and "Random Rotation" of the View Control window are unchecked.
  virtual void RotationStopped() {}
  // The zoom track bars of the Main Control and View Control windows take this position.
  virtual void ZoomTrackBarsChanged(int /*position*/) {}
  // Program::Window holds a new place and size for the main window.
  virtual void WindowGeometryChanged() {}
};

}  // namespace qe
