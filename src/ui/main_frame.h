#pragma once
// The main window: the live picture of the cover, its menus and keys. Handlers turn events into
// calls of the core; the window keeps the GL context and the program state of the run.

#include <wx/frame.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "app/program.h"
#include "codecs/bitmap.h"
#include "render/offscreen_frame.h"
#include "session/export_drawing.h"
#include "session/session.h"
#include "ui/desktop_options.h"
#include "ui/dialogs.h"
#include "ui/wx_host.h"

class wxGLCanvas;
class wxGLContext;

namespace qe {

class TForm1;
class TIEForm;
class TVCF;
class Tabout;
class TLowFPSform;

class TfrmGL : public wxFrame {
 public:
  TfrmGL(const DesktopOptions& options, std::unique_ptr<DesktopDialogs> dialogs);
  ~TfrmGL() override;

  Program& program() { return program_; }
  Session& session() { return *session_; }
  WxHost& host() { return host_; }
  TForm1* MainControl() { return mainControl_; }
  TVCF* ViewControl() { return viewControl_; }
  TIEForm* EditItem() { return editItem_; }
  Tabout* About() { return about_; }
  TLowFPSform* LowFps() { return lowFps_; }
  wxGLCanvas* Canvas() { return canvas_; }
  wxGLContext* Context() { return context_.get(); }
  // False when start-up could not make a GL context; the window then closes.
  bool Started() const { return started_; }
  // Frames drawn so far.
  std::uint64_t FramesDrawn() const { return framesDrawn_; }

  // What the host asks of the window.
  void ShowMessage(const std::string& text);
  void RequestClose();
  void SwapFrame();
  void RequestRedraw();
  void ApplyWindowGeometry();
  void AutosizeOutputWindow();
  void AppendLogLine(const std::string& line);
  void StopRotation();
  void HideToolWindowsOverPicture();
  void ShowLowFrameRateWindow();
  void ShowZoomBars(int position);
  // The Edit Item window shows Program::EditItem again; hides or shows it.
  void ShowEditItemRecord();
  void HideEditItemWindow();
  void ShowEditItemWindow();
  void FrameEnded();

  // One frame drawn and read back as the window shows it. Throws Error when no frame could be
  // drawn.
  Bitmap CaptureFrame();
  // The frame drawn again off-screen as the export's options ask, the window left as it shows.
  ExportDrawing DrawAside(const ExportLook& look);

  // Menu and key handlers.
  void New1Click(wxCommandEvent& event);
  void Open1Click(wxCommandEvent& event);
  void Save1Click(wxCommandEvent& event);
  void Export1Click(wxCommandEvent& event);
  void Exit1Click(wxCommandEvent& event);
  void Viewbar1Click(wxCommandEvent& event);
  void MainControlwindow1Click(wxCommandEvent& event);
  void Edititemwindow1Click(wxCommandEvent& event);
  void About2Click(wxCommandEvent& event);
  void Usermanual1Click(wxCommandEvent& event);
  void FormKeyDown(wxKeyEvent& event);
  void FormKeyPress(wxKeyEvent& event);
  void FormMouseDown(wxMouseEvent& event);
  void FormMouseMove(wxMouseEvent& event);
  void FormMouseUp(wxMouseEvent& event);
  void FormMouseWheel(wxMouseEvent& event);
  void FormDblClick(wxMouseEvent& event);

 private:
  void FormCreate();
  bool MakeContextCurrent();
  // The GL renderer of the main window's context; empty without one.
  std::string RendererName();
  void FormActivate();
  void FormClose(wxCloseEvent& event);
  void DrawFrame();
  // The selection frame: drawn like any other, but not shown.
  void DrawPickFrame();
  // Runs a tool of the mouse with the last frame bound for reading its depth.
  void WithLastFrame(const std::function<void(MouseTools&)>& use);
  void RunOnFrame(const std::function<void(Renderer&)>& action);
  void OnPaint(wxPaintEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnCanvasSize(wxSizeEvent& event);
  void OnGeometry();

  WxHost host_;
  Program program_;
  std::unique_ptr<DesktopDialogs> dialogs_;
  std::optional<std::string> commandLineCover_;
  std::uint32_t seed_;
  std::string dataFolder_;
  std::string executablePath_;
  std::string manualAddress_;
  std::unique_ptr<Session> session_;
  TForm1* mainControl_ = nullptr;
  TVCF* viewControl_ = nullptr;
  TIEForm* editItem_ = nullptr;
  Tabout* about_ = nullptr;
  TLowFPSform* lowFps_ = nullptr;
  wxGLCanvas* canvas_ = nullptr;
  std::unique_ptr<wxGLContext> context_;
  std::unique_ptr<OffscreenFrame> offscreen_ = std::make_unique<OffscreenFrame>();

  bool started_ = false;
  bool closing_ = false;
  bool activating_ = false;
  bool drawing_ = false;
  bool redrawWanted_ = false;
  bool inIdle_ = false;
  bool captureWanted_ = false;
  bool picking_ = false;
  bool drawingAside_ = false;
  Bitmap captured_;
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace qe
