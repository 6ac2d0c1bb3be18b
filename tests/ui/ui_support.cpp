/*
 * Gives window tests a way to drive the desktop program, either in this process or as a separate
 * one. WaitFor pumps the active wx event loop until a condition holds, and the fixture's waits are
 * all built on it. ScriptedDialogs stands in for every dialog: it logs each question into a Script
 * shared with the test and answers from that Script's queues. DesktopFixture seeds a program
 * folder in SetUp, builds the main window in Start, and destroys it in TearDown. DesktopProcess
 * spawns the built executable with stdout and stderr sent to files. The X helpers each open and
 * close their own display connection.
 */
#include "ui/ui_support.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include <cstring>
#include <thread>

#include "app/program_folder.h"
#include "ui/main_control.h"

extern char** environ;

namespace qe::test {

// done() is tested before each round, so an already true condition returns true without pumping.
// The deadline is checked only between rounds, so one slow dispatch can run past it.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // True means idle handlers want more time, so only events already queued are dispatched,
    // without blocking. Otherwise it blocks for at most 10 ms waiting for an event, so the loop
    // does not spin.
    if (wxTheApp->ProcessIdle()) {
      while (loop->Pending()) loop->Dispatch();
    } else {
      loop->DispatchTimeout(10);
    }
  }
  return true;
}

// Every question is recorded, even when no answer is queued. An empty queue and a queued nullopt
// both read as cancel.
std::optional<ChosenFile> ScriptedDialogs::Next(const std::string& kind, const std::string& filter,
                                                const std::string& folder) {
  script_->Asked.push_back({kind, filter, folder});
  if (script_->Answers.empty()) return std::nullopt;
  std::optional<ChosenFile> answer = script_->Answers.front();
  script_->Answers.pop_front();
  return answer;
}

std::optional<ChosenFile> ScriptedDialogs::ChooseFileToOpen(wxWindow*, const std::string& filter,
                                                            const std::string& folder) {
  return Next("open", filter, folder);
}

std::optional<ChosenFile> ScriptedDialogs::ChooseFileToSave(wxWindow*, const std::string& filter,
                                                            const std::string& folder) {
  return Next("save", filter, folder);
}

// Unlike the other dialogs, an empty queue means OK on the starting look rather than cancel. The
// bool argument is ignored.
std::optional<ExportLook> ScriptedDialogs::ChooseExportLook(wxWindow*, const ExportLook& start,
                                                            bool) {
  script_->LooksAsked.push_back(start);
  if (script_->Looks.empty()) return start;
  std::optional<ExportLook> answer = script_->Looks.front();
  script_->Looks.pop_front();
  return answer;
}

std::optional<TextFont> ScriptedDialogs::ChooseFont(wxWindow*, const TextFont& current) {
  script_->FontsAsked.push_back(current);
  if (script_->Fonts.empty()) return std::nullopt;
  std::optional<TextFont> answer = script_->Fonts.front();
  script_->Fonts.pop_front();
  return answer;
}

void ScriptedDialogs::ShowMessage(wxWindow*, const std::string& text) {
  script_->Messages.push_back(text);
}

std::optional<wxColour> ScriptedDialogs::ChooseColour(wxWindow*, const wxColour& initial) {
  script_->ColoursAsked.push_back(initial);
  if (script_->Colours.empty()) return std::nullopt;
  std::optional<wxColour> answer = script_->Colours.front();
  script_->Colours.pop_front();
  return answer;
}

void ScriptedDialogs::OpenInBrowser(const std::string& address) {
  script_->Opened.push_back(address);
}

// Must run before Start, which points the window at this seeded folder.
void DesktopFixture::SetUp() {
  ASSERT_NO_THROW(SeedProgramFolder(BuildFolder(), home_.Folder()));
}

// Nothing to do when Start was never called.
void DesktopFixture::TearDown() {
  if (frame_ == nullptr) return;
  frame_->Destroy();
  frame_ = nullptr;
  // The window goes at the next idle time.
  WaitFor([] { return wxTopLevelWindows.empty(); });
}

// The dialogs share dialogs_ with the test, so answers can be queued before or after Start. A
// failed ASSERT returns only from Start, and frame_ may already be set by then, so TearDown still
// cleans it up.
void DesktopFixture::Start(std::optional<std::string> cover,
                           std::optional<std::uint32_t> frozenTicks) {
  DesktopOptions options;
  options.ProgramFolder = home_.Folder();
  options.Cover = std::move(cover);
  options.FrozenTicks = frozenTicks;
  // The built program's, so the window finds what the build put beside it (the manual).
  options.ExecutablePath = QUIRELLE_EXE;
  // Not deleted directly: TearDown calls Destroy and lets the event loop remove the window.
  frame_ = new TfrmGL(options, std::make_unique<ScriptedDialogs>(dialogs_));
  ASSERT_TRUE(frame_->Started());
  ASSERT_TRUE(WaitFor([this] { return frame_->FramesDrawn() > 0; }));
}

// Splits the log on '\n' and keeps what follows the first run of three spaces, so "<time>   Opened
// demo.qe" gives "Opened demo.qe". A line without such a gap is kept whole. A trailing newline
// adds no empty entry, because the loop stops at the end of the text. A blank line in the middle
// does add an empty entry.
std::vector<std::string> DesktopFixture::LogTabMessages() const {
  std::vector<std::string> messages;
  const std::string text = frame_->MainControl()->LogText();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const std::size_t gap = line.find("   ");
    messages.push_back(gap == std::string::npos ? line : line.substr(gap + 3));
    start = end + 1;
  }
  return messages;
}

// The target counts from the frames drawn at the moment of the call: with 5 drawn and n = 2, it
// waits for 7.
void DesktopFixture::WaitFrames(int n) {
  const std::uint64_t target = frame_->FramesDrawn() + static_cast<std::uint64_t>(n);
  ASSERT_TRUE(WaitFor([&] { return frame_->FramesDrawn() >= target; }));
}

// Waits until the canvas client size matches program.ClientWidth/ClientHeight and the frame size
// matches program.Window. Two more frames then make sure a picture has been drawn at that size.
void DesktopFixture::WaitSettled() {
  ASSERT_TRUE(WaitFor([this] {
    const wxSize client = frame_->Canvas()->GetClientSize();
    const Program& program = frame_->program();
    return client.x == program.ClientWidth && client.y == program.ClientHeight &&
           frame_->GetSize() == wxSize(program.Window.Width, program.Window.Height);
  }));
  WaitFrames(2);
}

namespace {

// rfind(prefix, 0) == 0 is a prefix test. Dropping DISPLAY and WAYLAND_DISPLAY leaves the child
// with no display to open.
std::vector<std::string> EnvironmentWithoutDisplay() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0) continue;
    env.push_back(entry);
  }
  return env;
}

}  // namespace

// argp and envp point into the argv and env strings, so those vectors must outlive the posix_spawn
// call. posix_spawn does no PATH search, so executable must be a path. If the spawn fails, pid_
// stays -1: Wait then returns nothing and the destructor does nothing.
DesktopProcess::DesktopProcess(const std::vector<std::string>& args, bool withDisplay,
                               const std::string& executable) {
  std::vector<std::string> argv{executable};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> argp;
  for (std::string& a : argv) argp.push_back(a.data());
  argp.push_back(nullptr);

  std::vector<std::string> env;
  if (withDisplay) {
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  } else {
    env = EnvironmentWithoutDisplay();
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string out = capture_.Folder() + "stdout.txt";
  const std::string err = capture_.Folder() + "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptors 1 and 2 are opened in the child before the program starts, truncating any earlier
  // capture.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data()) == 0)
    pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
}

// Reached with a positive pid_ only if Wait never reaped the child. It is killed and then reaped
// so no zombie is left.
DesktopProcess::~DesktopProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

// Polls every 20 ms. waitpid with WNOHANG returns 0 while the child is still running.
std::optional<int> DesktopProcess::Wait(std::chrono::milliseconds limit) {
  if (pid_ <= 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      // Cleared so the destructor cannot signal a pid the system may have reused.
      pid_ = -1;
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  pid_ = -1;
  // A child ended by a signal has no exit status, so the result is nothing.
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

// Only stderr is read back; stdout is captured but not returned here.
std::string DesktopProcess::ErrorOutput() const {
  return ReadFile(capture_.Path() / "stderr.txt");
}

namespace {

// Owns one display connection, opened from the DISPLAY environment variable, and closes it on
// destruction. Copying is forbidden so it is closed only once. get() is null when no display could
// be opened.
class XConnection {
 public:
  XConnection() : display_(XOpenDisplay(nullptr)) {}
  ~XConnection() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;
  Display* get() const { return display_; }

 private:
  Display* display_;
};

// Reads _NET_WM_PID as a single 32-bit CARDINAL, which Xlib returns in a long. Any other shape, or
// no property at all, gives nothing. data is freed whenever Xlib returned it, matched or not.
std::optional<long> WindowPid(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::optional<long> pid;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr && count == 1 && format == 32)
    pid = *reinterpret_cast<long*>(data);
  if (data != nullptr) XFree(data);
  return pid;
}

// Empty when the window has no name. The returned name is freed after copying.
std::string WindowName(Display* display, Window window) {
  char* name = nullptr;
  std::string text;
  if (XFetchName(display, window, &name) && name != nullptr) text = name;
  if (name != nullptr) XFree(name);
  return text;
}

}  // namespace

// Looks only at direct children of the root that are viewable, whose pid matches, and whose name
// starts with title. The first match ends the loop. Returns 0 when there is no display, the tree
// query fails, or nothing matches.
unsigned long FindProcessWindow(int pid, const std::string& title) {
  XConnection x;
  if (x.get() == nullptr) return 0;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  unsigned long found = 0;
  if (!XQueryTree(x.get(), DefaultRootWindow(x.get()), &root, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x.get(), children[i], &attributes)) continue;
    if (attributes.map_state != IsViewable) continue;
    // A window without a pid gives nullopt, which never equals pid, so it is skipped.
    if (WindowPid(x.get(), children[i]) != pid) continue;
    if (WindowName(x.get(), children[i]).rfind(title, 0) != 0) continue;
    found = children[i];
  }
  if (children != nullptr) XFree(children);
  return found;
}

std::string XWindowTitle(unsigned long window) {
  XConnection x;
  if (x.get() == nullptr) return "";
  return WindowName(x.get(), window);
}

void FocusXWindow(unsigned long window) {
  XConnection x;
  if (x.get() == nullptr) return;
  // XSync makes sure the request reaches the server before the connection closes.
  XSetInputFocus(x.get(), window, RevertToParent, CurrentTime);
  XSync(x.get(), False);
}

// Sends WM_PROTOCOLS / WM_DELETE_WINDOW as a window manager would, so the program handles it like
// a click on its close box. XSync delivers the event before the connection closes.
void CloseXWindow(unsigned long window) {
  XConnection x;
  if (x.get() == nullptr) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(x.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x.get(), window, False, NoEventMask, &event);
  XSync(x.get(), False);
}

}  // namespace qe::test
