#pragma once
// The View Control window: a narrow tool bar over the main window that picks the mouse tool,
// jumps to the preset views, switches the rotation and sets the zoom. It keeps no state of its
// own: every control forwards to the program's settings and view.

#include <wx/frame.h>

#include <array>
#include <functional>

#include "interaction/view_control_caption.h"
#include "interaction/view_state.h"

class wxBitmapToggleButton;
class wxBitmapButton;
class wxCheckBox;
class wxSlider;

namespace qe {

struct Renderer;

class TVCF : public wxFrame {
 public:
  // Runs its argument on the frame with the GL context current, then has the frame redrawn.
  using FrameAction = std::function<void(const std::function<void(Renderer&)>&)>;

  TVCF(wxWindow* owner, Renderer& renderer, FrameAction onFrame);

  static constexpr int kClientWidth = 678;
  static constexpr int kClientHeight = 40;
  static constexpr int kToolCount = 5;

  // The buttons in button order: the five tools, then the six preset views.
  wxWindow* Button(int index) const;
  // The tool shown pressed follows the program's tool.
  void ShowTool(ToolMode tool);
  // The zoom bar shows this position; the settings already hold it.
  void ShowZoomBar(int position);
  // Both rotation check boxes show the settings.
  void ShowRotation(bool autoRotation, bool randomRotation);
  // Run by the frame: the caption goes back once the pointer has left the named button.
  void CaptionCheck();

  // Handlers.
  void ToolButtonClick(int index);
  void SpeedButtonClick(int view);
  void CheckBox11Click(wxCommandEvent& event);
  void CheckBox12Click(wxCommandEvent& event);
  void TrackBar6Change(wxCommandEvent& event);
  void FormMouseWheel(wxMouseEvent& event);
  // The pointer moved over button index, or over the window or a check box (-1).
  void ToolButton1MouseMove(int index);
  void FormDeactivate();

  wxCheckBox* CheckBox11 = nullptr;  // "Auto Rotation"
  wxCheckBox* CheckBox12 = nullptr;  // "Random Rotation"
  wxSlider* TrackBar6 = nullptr;

 private:
  void SetCaption(const std::string& caption);

  Renderer& renderer_;
  FrameAction onFrame_;
  std::array<wxBitmapToggleButton*, kToolCount> tools_{};
  std::array<wxBitmapButton*, 6> views_{};
  ViewControlCaption caption_;
};

}  // namespace qe
