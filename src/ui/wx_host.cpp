/*
 * Carries out the Host contract by forwarding most calls to the main frame, or to its Main Control
 * window when the frame has one. It keeps two things of its own. One is the splash of the current
 * batch of loads, made fresh by ShowProgress and destroyed by HideProgress. The other is the tick
 * clock, counted from construction unless frozen.
 */
#include "ui/wx_host.h"

#include <wx/gdicmn.h>

#include "app/printable.h"
#include "ui/main_control.h"
#include "ui/main_frame.h"
#include "ui/splash_form.h"

namespace qe {

void WxHost::MessageBox(const std::string& text) {
  // Names in the text come from files and may hold any bytes.
  frame_.ShowMessage(EscapeNonPrintableLines(text));
}

void WxHost::RequestQuit() {
  frame_.RequestClose();
}

std::uint32_t WxHost::Ticks() {
  // Once frozen, every call returns that value. Otherwise it returns the milliseconds since
  // construction, which wrap after about 49.7 days in 32 bits.
  if (frozen_) return *frozen_;
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

ScreenSize WxHost::Screen() {
  const wxSize size = wxGetDisplaySize();
  // The size of the primary display.
  return {size.x, size.y};
}

void WxHost::SetTitle(const std::string& text) {
  frame_.SetTitle(wxString::FromUTF8(text));
}

void WxHost::SwapBuffers() {
  frame_.SwapFrame();
}

void WxHost::Invalidate() {
  frame_.RequestRedraw();
}

void WxHost::WindowGeometryChanged() {
  frame_.ApplyWindowGeometry();
}

void WxHost::AutosizeOutputWindow() {
  frame_.AutosizeOutputWindow();
}

void WxHost::ShowProgress(int max, const std::string& pictureFile) {
  // Any splash left from an earlier batch is destroyed first, so a second ShowProgress never
  // leaves two on screen.
  HideProgress();
  splash_ = new Tstatusform(&frame_);
  splash_->Start(max, pictureFile);
}

void WxHost::StepProgress(int n) {
  // Steps outside a batch are ignored.
  if (splash_ != nullptr) splash_->Step(n);
}

void WxHost::HideProgress() {
  // A window shown and hidden again before the display has answered can still believe itself
  // shown later; a fresh one each time keeps no such state.
  if (splash_ == nullptr) return;
  splash_->Hide();
  // Destroy defers the deletion to the event loop, so the pointer is cleared at once and not used
  // again.
  splash_->Destroy();
  splash_ = nullptr;
}

void WxHost::ShowLowFrameRateWindow() {
  frame_.ShowLowFrameRateWindow();
}

void WxHost::LogLine(const std::string& line) {
  frame_.AppendLogLine(line);
}

// The Main Control window shows the document; it is the main window's first child.
void WxHost::CoverToControls() {
  // When MainControl gives null, this call and the similar ones below are dropped.
  if (TForm1* control = frame_.MainControl()) control->CoverToControls();
}

void WxHost::ItemListRefreshed() {
  if (TForm1* control = frame_.MainControl()) control->ItemListRefreshed();
}

void WxHost::ItemAdded(int n) {
  if (TForm1* control = frame_.MainControl()) control->ItemAdded(n);
}

void WxHost::ItemRenamed(int i) {
  if (TForm1* control = frame_.MainControl()) control->ItemRenamed(i);
}

void WxHost::ItemSelected(int i) {
  if (TForm1* control = frame_.MainControl()) control->ItemSelected(i);
}

void WxHost::HiddenChecksShown() {
  if (TForm1* control = frame_.MainControl()) control->ShowHiddenChecks();
}

void WxHost::HighQualityProgress(int percent) {
  if (TForm1* control = frame_.MainControl()) control->ShowHighQualityProgress(percent);
}

void WxHost::FrameEnded() {
  frame_.FrameEnded();
}

void WxHost::EditItemChanged() {
  frame_.ShowEditItemRecord();
}

void WxHost::HideEditItemWindow() {
  frame_.HideEditItemWindow();
}

void WxHost::ZoomTrackBarsChanged(int position) {
  frame_.ShowZoomBars(position);
}

void WxHost::RotationStopped() {
  frame_.StopRotation();
}

void WxHost::HighQualityStarting() {
  frame_.HideToolWindowsOverPicture();
}

}  // namespace qe
