/*
 * Runs the main window: it builds the tool windows, the session and the GL canvas, then turns
 * canvas, menu and window events into calls of the session and program. Every frame is drawn from
 * the idle handler: RequestRedraw marks a frame as wanted, and OnIdle draws it through DrawFrame
 * inside the off-screen frame's Begin and End, while the host calls SwapFrame to present it. The
 * flags started_, closing_, drawing_, picking_, captureWanted_ and drawingAside_ are shared by
 * every entry point and decide whether a frame, an input event or a buffer swap may run at that
 * moment. Start-up must go in order: BeginStartup, then the canvas and its context, then
 * FinishStartup and started_, then the first activation.
 */
#include "ui/main_frame.h"

#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/glcanvas.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>

#include <algorithm>

#include "app/error.h"
#include "app/manual_address.h"
#include "document/new_cover.h"
#include "document/open_book.h"
#include "document/save_book.h"
#include "interaction/mouse_tools.h"
#include "interaction/window_commands.h"
#include "output/export_picture.h"
#include "output/screenshot.h"
#include "render/camera.h"
#include "render/paint_frame.h"
#include "render/read_frame.h"
#include "session/autosize.h"
#include "session/export_drawing.h"
#include "session/file_type.h"
#include "session/first_activation.h"
#include "session/tool_window_places.h"
#include "ui/about_form.h"
#include "ui/edit_item.h"
#include "ui/frame_canvas.h"
#include "ui/low_fps_form.h"
#include "ui/main_control.h"
#include "ui/main_menu.h"
#include "ui/picture_formats.h"
#include "ui/program_icon.h"
#include "ui/tool_window.h"
#include "ui/view_control.h"

namespace qe {

namespace {

constexpr const char* kCoverFileFilter = "dorizuru vadazi|*.qe";
// Top edge, in screen pixels, where the first activation puts the Edit Item window.
constexpr int kEditItemTop = 40;

// A tool window out of the way for as long as the object lives; shown again afterwards if it was
// shown before, whatever happened meanwhile.
class HiddenToolWindow {
 public:
  // The window's visibility is read before it is hidden, so the destructor restores the state from
  // before, not from after.
  explicit HiddenToolWindow(wxWindow* window) : window_(window), wasShown_(window->IsShown()) {
    window_->Hide();
  }
  ~HiddenToolWindow() {
    if (wasShown_) window_->Show();
  }
  HiddenToolWindow(const HiddenToolWindow&) = delete;
  HiddenToolWindow& operator=(const HiddenToolWindow&) = delete;

 private:
  wxWindow* window_;
  bool wasShown_;
};

}  // namespace

// Members are built in declaration order: host_ comes before program_ because program_ is given
// host_, and when no dialogs are passed the wx dialogs are used.
TfrmGL::TfrmGL(const DesktopOptions& options, std::unique_ptr<DesktopDialogs> dialogs)
    : wxFrame(nullptr, wxID_ANY, "BOOK :: OpenGl"),
      host_(*this),
      program_(host_, options.ProgramFolder),
      dialogs_(dialogs ? std::move(dialogs) : MakeWxDialogs()),
      commandLineCover_(options.Cover),
      seed_(options.Seed),
      dataFolder_(options.DataFolder),
      executablePath_(options.ExecutablePath) {
  // With frozen ticks, the host's clock stays at the given value.
  if (options.FrozenTicks) host_.FreezeTicks(*options.FrozenTicks);
  SetIcons(ProgramIcons());
  SetMenuBar(MakeMainMenu());
  SetClientSize(options.ClientWidth, options.ClientHeight);
  // FormCreate also shows the window and makes the GL context, so the window is on the screen once
  // the constructor returns.
  FormCreate();
}

TfrmGL::~TfrmGL() {
  // The scene releases its textures and lists on the context that made them.
  if (context_ && canvas_) canvas_->SetCurrent(*context_);
  // The session goes first, then the off-screen frame, and the context last, so both are released
  // while their context still exists.
  session_.reset();
  offscreen_.reset();
  context_.reset();
}

void TfrmGL::FormCreate() {
  // Every log line also goes to the Log tab, so that window comes first.
  mainControl_ =
      new TForm1(this, program_, *dialogs_,
                 [this](const std::function<void(Renderer&)>& action) { RunOnFrame(action); });
  // An executable path given in the options takes the place of the path wx reports; the manual is
  // found from that path's folder.
  const wxString executable = executablePath_.empty() ? wxStandardPaths::Get().GetExecutablePath()
                                                      : wxString::FromUTF8(executablePath_);
  manualAddress_ = ManualAddress(wxPathOnly(executable).utf8_string());
  // The manual stands in for the product's site.
  about_ = new Tabout(
      this, manualAddress_, [this] { return RendererName(); },
      [this](const std::string& address) { dialogs_->OpenInBrowser(address); });
  lowFps_ = new TLowFPSform(
      this, [this](const std::string& address) { dialogs_->OpenInBrowser(address); });
  // The session has to exist before the View Control window, which is given the session's frame.
  session_ = std::make_unique<Session>(program_);
  viewControl_ =
      new TVCF(this, session_->Frame(),
               [this](const std::function<void(Renderer&)>& action) { RunOnFrame(action); });
  editItem_ = new TIEForm(this, program_, *dialogs_,
                          PictureFiles{PictureDialogFilter(), ReadChosenPicture});
  mainControl_->OnShowEditItem = [this] { ShowEditItemWindow(); };
  MouseTools& mouse = session_->Tools();
  mouse.DrawFrame = [this] { DrawPickFrame(); };
  mouse.TakeScreenshot = [this] { TakeScreenshot(program_, [this] { return CaptureFrame(); }); };
  mouse.CloseMainWindow = [this] { Close(true); };
  // BeginStartup runs before the canvas exists, and FinishStartup only after the context is
  // current.
  session_->BeginStartup();
  canvas_ = CreateFrameCanvas(this, program_.Config, program_.Log);
  // A progress bar along the bottom edge that nothing shows.
  auto* progress = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, 17));
  progress->Hide();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(canvas_, 1, wxEXPAND);
  sizer->Add(progress, 0, wxEXPAND);
  SetSizer(sizer);
  // Has the sizer lay out the canvas and the bar now, so the canvas has its client size before the
  // context is made.
  SendSizeEvent();

  canvas_->Bind(wxEVT_PAINT, &TfrmGL::OnPaint, this);
  canvas_->Bind(wxEVT_SIZE, &TfrmGL::OnCanvasSize, this);
  canvas_->Bind(wxEVT_KEY_DOWN, &TfrmGL::FormKeyDown, this);
  canvas_->Bind(wxEVT_CHAR, &TfrmGL::FormKeyPress, this);
  canvas_->Bind(wxEVT_LEFT_DOWN, &TfrmGL::FormMouseDown, this);
  canvas_->Bind(wxEVT_RIGHT_DOWN, &TfrmGL::FormMouseDown, this);
  canvas_->Bind(wxEVT_MIDDLE_DOWN, &TfrmGL::FormMouseDown, this);
  canvas_->Bind(wxEVT_LEFT_UP, &TfrmGL::FormMouseUp, this);
  canvas_->Bind(wxEVT_RIGHT_UP, &TfrmGL::FormMouseUp, this);
  canvas_->Bind(wxEVT_MIDDLE_UP, &TfrmGL::FormMouseUp, this);
  canvas_->Bind(wxEVT_LEFT_DCLICK, &TfrmGL::FormDblClick, this);
  canvas_->Bind(wxEVT_MOTION, &TfrmGL::FormMouseMove, this);
  canvas_->Bind(wxEVT_MOUSEWHEEL, &TfrmGL::FormMouseWheel, this);
  // A lost capture is treated as a release, so a drag interrupted by another window is not left
  // running.
  canvas_->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
    WithLastFrame([](MouseTools& tools) { tools.FormMouseUp(); });
  });
  Bind(wxEVT_IDLE, &TfrmGL::OnIdle, this);
  Bind(wxEVT_CLOSE_WINDOW, &TfrmGL::FormClose, this);
  // Size and move events keep program_.Window up to date; Skip lets wx go on with its own
  // handling, the sizer layout included.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    OnGeometry();
    event.Skip();
  });
  Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
    OnGeometry();
    event.Skip();
  });
  Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
    if (event.GetActive()) FormActivate();
    event.Skip();
  });
  Bind(wxEVT_MENU, &TfrmGL::New1Click, this, kNew1);
  Bind(wxEVT_MENU, &TfrmGL::Open1Click, this, kOpen1);
  Bind(wxEVT_MENU, &TfrmGL::Save1Click, this, kSave1);
  Bind(wxEVT_MENU, &TfrmGL::Export1Click, this, kExport1);
  Bind(wxEVT_MENU, &TfrmGL::Exit1Click, this, kExit1);
  Bind(wxEVT_MENU, &TfrmGL::Viewbar1Click, this, kViewbar1);
  Bind(wxEVT_MENU, &TfrmGL::MainControlwindow1Click, this, kMainControlwindow1);
  Bind(wxEVT_MENU, &TfrmGL::Edititemwindow1Click, this, kEdititemwindow1);
  Bind(wxEVT_MENU, &TfrmGL::About2Click, this, kAbout2);
  Bind(wxEVT_MENU, &TfrmGL::Usermanual1Click, this, kUsermanual1);

  // The context needs the canvas on the screen.
  Show();
  // On failure started_ stays false, so every handler guarded by it does nothing until the
  // deferred close runs.
  if (!MakeContextCurrent()) {
    ShowMessage("Can't make an OpenGL context for the main window.");
    RequestClose();
    return;
  }
  const wxSize client = canvas_->GetClientSize();
  session_->FinishStartup({client.x, client.y}, seed_);
  // The main window starts at the top left corner of the screen, and the first activation places
  // the tool windows around it.
  Move(0, 0);
  // Only from here on may the handlers draw, resize the frame or pass input through.
  started_ = true;
  OnGeometry();
  canvas_->SetFocus();
  // The file type is registered only when a data folder was given.
  if (!dataFolder_.empty()) RegisterFileType(program_, executablePath_, dataFolder_);

  // Activation events need a window manager; the first activation must not.
  CallAfter(&TfrmGL::FormActivate);
}

bool TfrmGL::MakeContextCurrent() {
  // The context is kept even when it fails; RendererName and the guards on started_ keep it from
  // being used.
  context_ = std::make_unique<wxGLContext>(canvas_);
  return context_->IsOK() && canvas_->SetCurrent(*context_);
}

std::string TfrmGL::RendererName() {
  if (!context_ || !canvas_ || !canvas_->SetCurrent(*context_)) return {};
  // glGetString can return null, in which case the name is empty.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name != nullptr ? name : "";
}

void TfrmGL::FormActivate() {
  // The layout runs only while program_.FirstActivation is set, and never twice at once through
  // activating_.
  if (!started_ || closing_ || activating_ || !program_.FirstActivation) return;
  Flag activating(activating_);
  const ActivationSteps steps{[this] {
                                const ScreenSize screen = host_.Screen();
                                const int width = mainControl_->GetSize().x;
                                mainControl_->Move(TopRightLeft(screen, width), 0);
                                const int height = viewControl_->GetSize().y;
                                viewControl_->Move(0, ViewControlTop(screen, GetSize().y, height));
                                // Under the Main Control window, kept on the screen.
                                const int left =
                                    std::min(mainControl_->GetPosition().x,
                                             TopRightLeft(screen, editItem_->GetSize().x));
                                editItem_->Move(left, kEditItemTop);
                              },
                              [this] {
                                mainControl_->Show();
                                viewControl_->Show();
                              }};
  qe::FormActivate(program_, commandLineCover_, steps);
  // The previews are filled after the activation steps, whatever cover they opened.
  mainControl_->ShowMainPictures();
  RequestRedraw();
}

void TfrmGL::FormClose(wxCloseEvent&) {
  // Nothing is saved and nothing asked: the program ends.
  closing_ = true;
  // The mouse capture is released first, so the window is not destroyed while it still holds the
  // capture.
  if (canvas_ != nullptr && canvas_->HasCapture()) canvas_->ReleaseMouse();
  Destroy();
}

void TfrmGL::DrawFrame() {
  // The guard on FirstActivation keeps frames from being drawn before the first activation has
  // laid the windows out and opened the cover.
  if (!started_ || closing_ || drawing_ || program_.FirstActivation) return;
  Flag drawing(drawing_);
  canvas_->SetCurrent(*context_);
  // The frame is drawn off-screen at the client size last recorded by OnCanvasSize.
  offscreen_->Begin(program_.ClientWidth, program_.ClientHeight);
  std::string failure;
  try {
    PaintFrame(session_->Frame());
  } catch (const Error& error) {
    failure = error.what();
  }
  // The off-screen frame is ended before a message box can run the event loop.
  offscreen_->End();
  if (!failure.empty()) ShowMessage(failure);
  // This counts failed frames as well.
  ++framesDrawn_;
}

void TfrmGL::OnPaint(wxPaintEvent&) {
  // wx needs a wxPaintDC in each paint handler, even though the drawing itself goes through GL.
  wxPaintDC dc(canvas_);
  DrawFrame();
}

// Frames follow each other whenever the event queue is empty, so input always comes first and
// nothing but the driver sets the pace.
void TfrmGL::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (!redrawWanted_) return;
  // The flag is cleared before drawing, so a request made during the frame sets it again and is
  // not lost.
  redrawWanted_ = false;
  {
    Flag idle(inIdle_);
    DrawFrame();
  }
  // Example: if a tool asks for a redraw inside DrawFrame, inIdle_ keeps RequestRedraw from waking
  // the loop, and RequestMore here makes wx send another idle event that draws the next frame.
  if (redrawWanted_) event.RequestMore();
}

void TfrmGL::RequestRedraw() {
  redrawWanted_ = true;
  // Outside the idle handler the loop is woken so an idle event follows even when no other event
  // arrives.
  if (!inIdle_) wxWakeUpIdle();
}

void TfrmGL::OnCanvasSize(wxSizeEvent& event) {
  event.Skip();
  const wxSize size = canvas_->GetClientSize();
  // The size is recorded even before start-up, so the first frame uses the canvas's real size.
  program_.ClientWidth = size.x;
  program_.ClientHeight = size.y;
  if (!started_) return;
  canvas_->SetCurrent(*context_);
  FormResize(session_->Frame());
}

void TfrmGL::OnGeometry() {
  const wxRect rect = GetRect();
  // This is the outer rectangle, frame borders included; ApplyWindowGeometry sets it back the same
  // way.
  program_.Window = {rect.width, rect.height, rect.x, rect.y};
}

void TfrmGL::ShowMessage(const std::string& text) {
  dialogs_->ShowMessage(this, text);
}

void TfrmGL::RequestClose() {
  // Deferred, so the close happens after the current handler returns, for example after FormCreate
  // has run inside the constructor.
  CallAfter([this] { Close(true); });
}

void TfrmGL::DrawPickFrame() {
  // No guard on FirstActivation here, and no Begin or End of the off-screen frame: picking_ makes
  // SwapFrame present nothing and FrameEnded leave the caption alone.
  if (!started_ || closing_ || drawing_) return;
  Flag drawing(drawing_);
  Flag picking(picking_);
  canvas_->SetCurrent(*context_);
  try {
    PaintFrame(session_->Frame());
  } catch (const Error&) {
    // A selection frame that fails finds nothing; the next frame shows what went wrong.
  }
}

void TfrmGL::WithLastFrame(const std::function<void(MouseTools&)>& use) {
  // Input that arrives before start-up, during a frame or before the first activation is dropped.
  if (!started_ || closing_ || drawing_ || program_.FirstActivation) return;
  canvas_->SetCurrent(*context_);
  // Resume binds the last drawn frame again, so the tools can read its depth, and End closes it
  // afterwards; each tool call is followed by a redraw.
  offscreen_->Resume(program_.ClientWidth, program_.ClientHeight);
  use(session_->Tools());
  offscreen_->End();
  RequestRedraw();
}

void TfrmGL::RunOnFrame(const std::function<void(Renderer&)>& action) {
  // Unlike input, an action here is not held back by a frame being drawn or by the first
  // activation.
  if (!started_ || closing_) return;
  canvas_->SetCurrent(*context_);
  action(session_->Frame());
  RequestRedraw();
}

void TfrmGL::SwapFrame() {
  // Pick frames and export drawings are never presented in the window.
  if (picking_ || drawingAside_) return;
  // The frame is read back before Present, while it is still the picture just drawn.
  if (captureWanted_) captured_ = ReadFrame(program_.ClientWidth, program_.ClientHeight);
  offscreen_->Present();
  canvas_->SwapBuffers();
}

Bitmap TfrmGL::CaptureFrame() {
  captured_ = Bitmap();
  {
    Flag capture(captureWanted_);
    // captureWanted_ is set only for this one frame; SwapFrame fills captured_ during it.
    DrawFrame();
  }
  // captured_ is still empty when DrawFrame returned early because of its guards, or when the
  // frame never reached SwapFrame.
  if (captured_.Empty()) throw Error("The main window could not draw its picture.");
  return std::move(captured_);
}

void TfrmGL::ApplyWindowGeometry() {
  const WindowGeometry& g = program_.Window;
  SetSize(g.Left, g.Top, g.Width, g.Height);
  RequestRedraw();
}

void TfrmGL::AutosizeOutputWindow() {
  const wxSize outer = GetSize();
  const wxSize client = canvas_->GetClientSize();
  const std::optional<ClientArea> area =
      AutosizeClientArea(program_, {outer.x - client.x, outer.y - client.y}, host_.Screen());
  // Without an area the window keeps its size.
  if (area) SetClientSize(area->Width, area->Height);
}

void TfrmGL::AppendLogLine(const std::string& line) {
  // Log lines that arrive before the Main Control window exists are dropped.
  if (mainControl_ != nullptr) mainControl_->AppendLogLine(line);
}

void TfrmGL::StopRotation() {
  RenderSettings& settings = session_->Frame().Settings;
  // Both kinds of rotation are turned off in the settings, and the View Control window is made to
  // show the same.
  settings.Rotation = false;
  settings.RandomRotation = false;
  viewControl_->ShowRotation(false, false);
}

void TfrmGL::HideToolWindowsOverPicture() {
  // The View Control window is switched to the camera tool before any hiding.
  viewControl_->ShowTool(ToolMode::Camera);
  // Each tool window is hidden on its own, only when its position puts it over the main window.
  if (CoversMainWindowFromBelow(viewControl_->GetPosition().y, program_.Window))
    viewControl_->Hide();
  if (CoversMainWindowFromRight(mainControl_->GetPosition().x, program_.Window))
    mainControl_->Hide();
  if (CoversMainWindowFromRight(editItem_->GetPosition().x, program_.Window)) editItem_->Hide();
}

void TfrmGL::ShowZoomBars(int position) {
  // The setting and the View Control bar are given the same position.
  session_->Frame().Settings.ZoomBar = position;
  viewControl_->ShowZoomBar(position);
}

void TfrmGL::ShowEditItemRecord() {
  if (editItem_ != nullptr) editItem_->ShowRecord();
}

void TfrmGL::HideEditItemWindow() {
  if (editItem_ != nullptr) editItem_->Hide();
}

void TfrmGL::ShowEditItemWindow() {
  editItem_->Show();
  editItem_->Raise();
}

void TfrmGL::FrameEnded() {
  // Pick frames leave the caption as it is.
  if (!picking_) viewControl_->CaptionCheck();
}

void TfrmGL::ShowLowFrameRateWindow() {
  lowFps_->ShowWarning();
}

void TfrmGL::New1Click(wxCommandEvent&) {
  try {
    NewCover(program_);
  } catch (const Error& error) {
    ShowMessage(error.what());
  }
  // The previews and the picture are refreshed even when the new cover failed.
  mainControl_->ShowMainPictures();
  RequestRedraw();
}

void TfrmGL::Open1Click(wxCommandEvent&) {
  // The slow frames of loading raise no low frame-rate warning.
  program_.LowFpsWarned = true;
  const std::optional<ChosenFile> chosen =
      dialogs_->ChooseFileToOpen(this, kCoverFileFilter, program_.AppPath + "books/");
  if (!chosen) return;
  try {
    OpenCover(program_, chosen->Path);
  } catch (const Error& error) {
    ShowMessage(error.what());
  }
  mainControl_->ShowMainPictures();
  RequestRedraw();
}

void TfrmGL::Save1Click(wxCommandEvent&) {
  const std::optional<ChosenFile> chosen =
      dialogs_->ChooseFileToSave(this, kCoverFileFilter, program_.AppPath + "books/");
  if (!chosen) return;
  try {
    SaveCover(program_, chosen->Path);
  } catch (const Error& error) {
    ShowMessage(error.what());
  }
  RequestRedraw();
}

void TfrmGL::Export1Click(wxCommandEvent&) {
  const std::optional<ChosenFile> chosen =
      dialogs_->ChooseFileToSave(this, kExportDialogFilter, ExportFolder(program_.AppPath));
  if (!chosen) return;
  // The index of the filter chosen in the dialog picks the file format.
  const ExportFilter filter = ExportFilterAt(chosen->FilterIndex);
  const ExportLook shown{program_.ClientWidth, program_.ClientHeight, 1, false};
  const std::optional<ExportLook> look =
      dialogs_->ChooseExportLook(this, shown, filter == ExportFilter::Png);
  if (!look) return;
  // Out of the way from the capture until the file is written, or has failed.
  std::optional<HiddenToolWindow> hidden;
  // A plain export reads back the window's own frame; any other look is drawn again off-screen,
  // and a transparent one uses its cutout.
  if (IsPlainExport(*look, program_.ClientWidth, program_.ClientHeight)) {
    ExportPicture(program_, chosen->Path, filter, [&] {
      // The window is hidden only once a picture is actually taken, and shown again when hidden
      // goes out of scope at the end of this handler.
      hidden.emplace(mainControl_);
      return CaptureFrame();
    });
  } else if (look->Transparent) {
    ExportTransparentPicture(program_, chosen->Path, [&] {
      hidden.emplace(mainControl_);
      return DrawAside(*look).Cutout;
    });
  } else {
    ExportPicture(program_, chosen->Path, filter, [&] {
      hidden.emplace(mainControl_);
      return DrawAside(*look).Picture;
    });
  }
  RequestRedraw();
}

ExportDrawing TfrmGL::DrawAside(const ExportLook& look) {
  canvas_->SetCurrent(*context_);
  // Neither a frame of the window nor its buffer swap runs meanwhile.
  Flag drawing(drawing_);
  Flag aside(drawingAside_);
  return DrawExportPicture(session_->Frame(), look);
}

void TfrmGL::Exit1Click(wxCommandEvent&) {
  // Close leads to FormClose, which destroys the window without asking anything.
  program_.LogEvent("Exit.QUIRELLE");
  Close(true);
}

void TfrmGL::Viewbar1Click(wxCommandEvent&) {
  viewControl_->Show();
  viewControl_->Raise();
}

void TfrmGL::MainControlwindow1Click(wxCommandEvent&) {
  mainControl_->Show();
  mainControl_->Raise();
}

void TfrmGL::Edititemwindow1Click(wxCommandEvent& event) {
  const ToolWindowsShown now{viewControl_->IsShown(), mainControl_->IsShown(),
                             editItem_->IsShown()};
  // Which windows to show depends on which are shown now and on the cover's item count.
  const ToolWindowsShown after = AfterShowEditItemCommand(now, program_.Cover.ItemCount);
  if (after.EditItem) ShowEditItemWindow();
  // The Main Control window is shown through its menu handler, so it is raised as well.
  if (after.MainControl && !now.MainControl) MainControlwindow1Click(event);
}

void TfrmGL::About2Click(wxCommandEvent&) {
  program_.LogEvent("Showing \"About\" window");
  // The label is set each time, before the window is shown.
  about_->Label1->SetLabel("Version " QUIRELLE_VERSION);
  about_->ShowAbout();
}

void TfrmGL::Usermanual1Click(wxCommandEvent&) {
  program_.LogEvent("Executing link: " + manualAddress_);
  dialogs_->OpenInBrowser(manualAddress_);
}

void TfrmGL::FormKeyDown(wxKeyEvent& event) {
  Key key = Key::Other;
  if (event.GetKeyCode() == WXK_ESCAPE) key = Key::Escape;
  if (event.GetKeyCode() == WXK_SPACE) key = Key::Space;
  // Either Enter key counts, but only with Ctrl held; a plain Enter stays Other.
  const bool enter = event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
  if (enter && event.ControlDown()) key = Key::CtrlEnter;
  if (key == Key::Other) {
    // Unhandled keys are skipped so wx goes on to make char events of them for FormKeyPress;
    // Escape, Space and Ctrl+Enter produce none.
    event.Skip();
    return;
  }
  WithLastFrame([key](MouseTools& tools) { tools.FormKeyDown(key); });
}

void TfrmGL::FormKeyPress(wxKeyEvent& event) {
  const wxChar character = event.GetUnicodeKey();
  // Keys that stand for no character are passed on.
  if (character == WXK_NONE) {
    event.Skip();
    return;
  }
  WithLastFrame(
      [character](MouseTools& tools) { tools.FormKeyPress(static_cast<char32_t>(character)); });
}

namespace {

MouseEvent ToMouseEvent(const wxMouseEvent& event) {
  MouseEvent mouse;
  mouse.X = event.GetX();
  mouse.Y = event.GetY();
  // Button stays at its default for events that are not button events, such as moves and wheel
  // turns.
  if (event.Button(wxMOUSE_BTN_LEFT)) mouse.Button = MouseButton::Left;
  if (event.Button(wxMOUSE_BTN_RIGHT)) mouse.Button = MouseButton::Right;
  if (event.Button(wxMOUSE_BTN_MIDDLE)) mouse.Button = MouseButton::Middle;
  mouse.State.Shift = event.ShiftDown();
  mouse.State.Ctrl = event.ControlDown();
  mouse.State.Left = event.LeftIsDown();
  mouse.State.Right = event.RightIsDown();
  mouse.State.Middle = event.MiddleIsDown();
  mouse.WheelDelta = event.GetWheelRotation();
  return mouse;
}

}  // namespace

void TfrmGL::FormMouseDown(wxMouseEvent& event) {
  event.Skip();  // the canvas takes the focus for the keys
  // A drag goes on reporting moves outside the window until the button is released.
  if (!canvas_->HasCapture()) canvas_->CaptureMouse();
  const MouseEvent mouse = ToMouseEvent(event);
  WithLastFrame([&mouse](MouseTools& tools) { tools.FormMouseDown(mouse); });
}

void TfrmGL::FormMouseMove(wxMouseEvent& event) {
  const MouseEvent mouse = ToMouseEvent(event);
  WithLastFrame([&mouse](MouseTools& tools) { tools.FormMouseMove(mouse); });
}

void TfrmGL::FormMouseUp(wxMouseEvent& event) {
  const wxMouseState held = wxGetMouseState();
  // The capture is kept while any button is still held, so releasing one of two held buttons does
  // not end the drag.
  if (canvas_->HasCapture() && !held.LeftIsDown() && !held.RightIsDown() && !held.MiddleIsDown())
    canvas_->ReleaseMouse();
  WithLastFrame([](MouseTools& tools) { tools.FormMouseUp(); });
  event.Skip();
}

void TfrmGL::FormMouseWheel(wxMouseEvent& event) {
  const MouseEvent mouse = ToMouseEvent(event);
  WithLastFrame([&mouse](MouseTools& tools) { tools.FormMouseWheel(mouse); });
  event.Skip();
}

// The second press of a double-click is a press as well.
void TfrmGL::FormDblClick(wxMouseEvent& event) {
  const ToolWindowsShown now{viewControl_->IsShown(), mainControl_->IsShown(),
                             editItem_->IsShown()};
  const ToolWindowsShown after =
      AfterDoubleClick(now, program_.Cover.ItemCount, program_.Cover.HighQuality != 0);
  if (after.EditItem && !now.EditItem) editItem_->Show();
  if (after.ViewControl && !now.ViewControl) viewControl_->Show();
  if (after.MainControl && !now.MainControl) mainControl_->Show();
  // After the windows are shown, the double-click goes on as an ordinary press, capture included.
  FormMouseDown(event);
}

}  // namespace qe
