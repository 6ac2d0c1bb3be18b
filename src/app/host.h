#pragma once
// Everything a window system provides to the program, in one place. The desktop front end
// implements it with windows; NullHost (app/null_host.h) does nothing and is what the headless
// command line and the tests' recording host build on.
//
// The core calls these at the points where the program's windows would react; none of them may
// call back into the core's drawing or document work.

#include <cstdint>
#include <string>

#include "app/load_failure.h"

namespace qe {

struct ScreenSize {
  int Width = 0;
  int Height = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // --- The system -------------------------------------------------------------------------
  // A message box the user must acknowledge.
  virtual void MessageBox(const std::string& text) = 0;
  // A loader could not read a picture or model and goes on without it. The windows show
  // failure.Message in a message box; the command line decides at the end of its work whether
  // the failure spoils it.
  virtual void LoadFailed(const LoadFailure& failure) = 0;
  // Ends the message loop after the current event; code after the request still runs.
  virtual void RequestQuit() = 0;
  // Milliseconds from an arbitrary start, wrapping like a 32-bit tick counter.
  virtual std::uint32_t Ticks() = 0;
  virtual ScreenSize Screen() = 0;

  // --- The main window --------------------------------------------------------------------
  // The title line; the core builds the text (ShowStatus).
  virtual void SetTitle(const std::string& text) = 0;
  // The drawn frame goes to the screen.
  virtual void SwapBuffers() = 0;
  // Asks for the next paint (continuous redraw).
  virtual void Invalidate() = 0;
  // Program::Window holds a new place and size for the main window (opening a cover).
  virtual void WindowGeometryChanged() = 0;
  // The client area takes the cover's picture size ("Autosize output window"); the frame clears
  // the request afterwards.
  virtual void AutosizeOutputWindow() = 0;
  // The last step of every frame: the Edit Item window's copy of the proportions and the View
  // Control window's hover caption.
  virtual void FrameEnded() = 0;

  // --- Small windows ----------------------------------------------------------------------
  // The loading progress splash: shown around a batch of loads, stepped as each load ends.
  virtual void ShowProgress(int max, const std::string& pictureFile) = 0;
  virtual void StepProgress(int n) = 0;
  virtual void HideProgress() = 0;
  virtual void ShowLowFrameRateWindow() = 0;

  // --- The tool windows -------------------------------------------------------------------
  // One line of the Log tab (time, three blanks, message).
  virtual void LogLine(const std::string& line) = 0;
  // The cover's fields go into the Main Control window; "High quality rendering" unchecked.
  virtual void CoverToControls() = 0;
  // The item list is refilled from the items; the selection (Program::SelectedItem) is item 0
  // when there is one, and the Edit Item window shows it.
  virtual void ItemListRefreshed() = 0;
  // Item n was added: its name joins the list, the list selects it, the Edit Item window shows
  // it.
  virtual void ItemAdded(int n) = 0;
  // Item i's line in the item list shows its (new) name.
  virtual void ItemRenamed(int i) = 0;
  // The item list selects item i (Program::SelectedItem), chosen with the mouse.
  virtual void ItemSelected(int i) = 0;
  // Program::EditItem changed (filled from an item, or numbers written by the mouse tools):
  // the Edit Item window shows it again.
  virtual void EditItemChanged() = 0;
  virtual void HideEditItemWindow() = 0;
  // "Auto Rotation" and "Random Rotation" of the View Control window are unchecked.
  virtual void RotationStopped() = 0;
  // The check boxes "Chrome", "Stencil Reflection fix" and "Floor v.2" become visible.
  virtual void HiddenChecksShown() = 0;
  // The zoom track bars of the Main Control and View Control windows take this position.
  virtual void ZoomTrackBarsChanged(int position) = 0;
  // A high-quality picture is about to be made: the Camera tool's button is selected and the
  // tool windows that overlap the main window are hidden.
  virtual void HighQualityStarting() = 0;
  // The Render tab's progress bar, 0 ... 100.
  virtual void HighQualityProgress(int percent) = 0;
};

}  // namespace qe
