// The desktop window on the demo cover under a display (run it with xvfb-run, see
// window_bench.sh): frames per second with a 1024 x 768 drawing area against the headless frame
// time of the same cover and size, the time from creating the window to its first frame, and the
// whole program from its start to the first frame on the screen.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <thread>

#include "document/open_book.h"
#include "frame_bench_scene.h"
#include "render/paint_frame.h"
#include "ui/main_frame.h"

// Last: its macros (Below, None, Status) would rename names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The demo cover drawn headless, frame after frame, each one finished.
double HeadlessDemoFrameMs() {
  const std::string folder = qe::bench::MakeProgramFolder();
  qe::bench::BenchHost host;
  qe::Program program(host, folder);
  std::unique_ptr<qe::HeadlessSession> session =
      qe::HeadlessSession::Start(program, {kWidth, kHeight});
  if (!qe::OpenBook(program, folder + "books/demo.qe")) qe::bench::Fail("can't open the demo");
  const double ms = qe::bench::MedianMs(41, [&] {
    qe::PaintFrame(session->Frame());
    glFinish();
  });
  session.reset();
  std::filesystem::remove_all(folder);
  return ms;
}

void Pump(const std::function<bool()>& done) {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  while (!done()) {
    if (wxTheApp->ProcessIdle()) {
      while (loop->Pending()) loop->Dispatch();
    } else {
      loop->DispatchTimeout(10);
    }
  }
}

struct WindowFigures {
  double FirstFrameMs = 0;
  double FramesPerSecond = 0;
};

WindowFigures MeasureWindow() {
  const std::string folder = qe::bench::MakeProgramFolder();
  qe::DesktopOptions options;
  options.ProgramFolder = folder;
  options.Cover = "demo.qe";
  WindowFigures figures;
  const auto created = Clock::now();
  auto* frame = new qe::TfrmGL(options, nullptr);
  Pump([&] { return frame->FramesDrawn() > 0; });
  figures.FirstFrameMs = MsSince(created);

  frame->SetClientSize(kWidth, kHeight);
  Pump([&] {
    return frame->program().ClientWidth == kWidth && frame->program().ClientHeight == kHeight;
  });
  const std::uint64_t startFrames = frame->FramesDrawn() + 10;
  Pump([&] { return frame->FramesDrawn() >= startFrames; });
  const auto start = Clock::now();
  Pump([&] { return MsSince(start) >= 5000; });
  figures.FramesPerSecond =
      static_cast<double>(frame->FramesDrawn() - startFrames) * 1000 / MsSince(start);
  frame->Destroy();
  Pump([] { return wxTopLevelWindows.IsEmpty(); });
  std::filesystem::remove_all(folder);
  return figures;
}

// The program's main window, once it is on the screen.
Window FindWindow(Display* display, pid_t pid) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes) ||
        attributes.map_state != IsViewable || attributes.width < 200)
      continue;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, AnyPropertyType, &type,
                           &format, &items, &after, &data) == Success &&
        data != nullptr && items == 1 && *reinterpret_cast<long*>(data) == pid)
      found = children[i];
    if (data != nullptr) XFree(data);
  }
  if (children != nullptr) XFree(children);
  return found;
}

// The demo's book fills the middle of the picture: a coloured pixel there is the first frame;
// before it the area is black or the toolkit's grey.
bool ShowsFrame(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                            AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  const int r = static_cast<int>((pixel >> 16) & 0xFF);
  const int g = static_cast<int>((pixel >> 8) & 0xFF);
  const int b = static_cast<int>(pixel & 0xFF);
  return std::max({std::abs(r - g), std::abs(g - b), std::abs(r - b)}) > 24;
}

// Without a window manager nothing repaints the screen under a closed window: the last run's
// picture would pass for the next one's first frame. A black window over everything wipes it.
void BlankScreen(Display* display) {
  const int screen = DefaultScreen(display);
  const Window blank =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0,
                          static_cast<unsigned>(DisplayWidth(display, screen)),
                          static_cast<unsigned>(DisplayHeight(display, screen)), 0,
                          BlackPixel(display, screen), BlackPixel(display, screen));
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  XChangeWindowAttributes(display, blank, CWOverrideRedirect, &attributes);
  XMapWindow(display, blank);
  XClearWindow(display, blank);
  XSync(display, False);
  XDestroyWindow(display, blank);
  XSync(display, False);
}

struct ProcessFigures {
  double FirstFrameMs = 0;
  double ExitMs = 0;  // from the close request to the end of the process
};

ProcessFigures MeasureProcess(Display* display) {
  const std::string folder = qe::bench::MakeProgramFolder();
  BlankScreen(display);
  std::string exe = QUIRELLE_EXE;
  std::string home = "--home";
  std::string homeDir = folder;
  std::string cover = "demo.qe";
  char* argv[] = {exe.data(), home.data(), homeDir.data(), cover.data(), nullptr};
  ProcessFigures figures;
  const auto start = Clock::now();
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) qe::bench::Fail("spawn");
  Window window = 0;
  while (window == 0 || !ShowsFrame(display, window)) {
    if (MsSince(start) > 120000) qe::bench::Fail("no frame from the program");
    if (window == 0) window = FindWindow(display, pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  figures.FirstFrameMs = MsSince(start);

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  const auto closing = Clock::now();
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  int status = 0;
  waitpid(pid, &status, 0);
  figures.ExitMs = MsSince(closing);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) qe::bench::Fail("the program failed");
  std::filesystem::remove_all(folder);
  return figures;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int, char** argv) {
  // Headless first: a thread with the window's context current can't take an off-screen one.
  const double headlessMs = HeadlessDemoFrameMs();

  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(wxArgc, wxArgv)) {
    std::fprintf(stderr, "run under a display: bench/window_bench.sh\n");
    return 1;
  }
  WindowFigures window;
  {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    window = MeasureWindow();
  }

  Display* display = XOpenDisplay(nullptr);
  std::vector<double> firstFrames, exits;
  for (int run = 0; run < 5; ++run) {
    const ProcessFigures process = MeasureProcess(display);
    firstFrames.push_back(process.FirstFrameMs);
    exits.push_back(process.ExitMs);
  }
  XCloseDisplay(display);
  wxEntryCleanup();

  std::printf("demo cover, drawing area %dx%d\n", kWidth, kHeight);
  std::printf("  headless frame (median of 41):                  %8.2f ms  (%6.1f frames/s)\n",
              headlessMs, 1000 / headlessMs);
  std::printf("  window, frames per second over 5 s:             %8.1f frames/s (%6.2f ms)\n",
              window.FramesPerSecond, 1000 / window.FramesPerSecond);
  std::printf("  window / headless frame time:                   %8.2f\n",
              (1000 / window.FramesPerSecond) / headlessMs);
  std::printf("  window created to first frame (in process):     %8.1f ms\n", window.FirstFrameMs);
  std::printf("  program start to first frame on screen (median of 5): %6.1f ms\n",
              Median(firstFrames));
  std::printf("  close box to end of process (median of 5):      %8.1f ms\n", Median(exits));
  return 0;
}
