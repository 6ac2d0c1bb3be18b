#pragma once
// Driving the desktop's windows from a test: the event loop until a condition holds, dialogs that
// answer from a script, a program folder seeded from the build, and the built program run as a
// process of its own.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "ui/desktop_options.h"
#include "ui/dialogs.h"
#include "ui/main_frame.h"

namespace qe::test {

// Runs the event loop (events, idle time, frames) until done() holds; false when it still does
// not after the limit. The limit only keeps a broken test from hanging.
bool WaitFor(const std::function<bool()>& done,
             std::chrono::milliseconds limit = std::chrono::seconds(120));

// Answers the file dialogs from queued answers (nothing queued: cancel) and keeps the messages.
class ScriptedDialogs : public DesktopDialogs {
 public:
  struct Question {
    std::string Kind;  // "open" or "save"
    std::string Filter;
    std::string Folder;
  };
  struct Script {
    std::deque<std::optional<ChosenFile>> Answers;
    std::vector<Question> Asked;
    std::vector<std::string> Messages;
    std::vector<std::string> Opened;            // addresses sent to the browser
    std::deque<std::optional<TextFont>> Fonts;  // answers of the font dialog
    std::vector<TextFont> FontsAsked;           // the font each font dialog started from

    // The colour dialog's answers (nothing queued: cancel), and the colour each one started from.
    std::deque<std::optional<wxColour>> Colours;
    std::vector<wxColour> ColoursAsked;

    // The export options' answers (nothing queued: OK on what it started from), and the options
    // each started from.
    std::deque<std::optional<ExportLook>> Looks;
    std::vector<ExportLook> LooksAsked;
  };

  explicit ScriptedDialogs(std::shared_ptr<Script> script) : script_(std::move(script)) {}

  std::optional<ChosenFile> ChooseFileToOpen(wxWindow*, const std::string& filter,
                                             const std::string& folder) override;
  std::optional<ChosenFile> ChooseFileToSave(wxWindow*, const std::string& filter,
                                             const std::string& folder) override;
  std::optional<ExportLook> ChooseExportLook(wxWindow*, const ExportLook& start, bool) override;
  std::optional<TextFont> ChooseFont(wxWindow*, const TextFont& current) override;
  void ShowMessage(wxWindow*, const std::string& text) override;
  std::optional<wxColour> ChooseColour(wxWindow*, const wxColour& initial) override;
  void OpenInBrowser(const std::string& address) override;

 private:
  std::optional<ChosenFile> Next(const std::string& kind, const std::string& filter,
                                 const std::string& folder);
  std::shared_ptr<Script> script_;
};

// A main window started in a program folder of its own, seeded from the build folder.
class DesktopFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the window and waits until it has drawn its first frame.
  void Start(std::optional<std::string> cover, std::optional<std::uint32_t> frozenTicks = {});
  // The messages of the Log tab, without their times.
  std::vector<std::string> LogTabMessages() const;
  // Waits until the window has drawn this many more frames.
  void WaitFrames(int n);
  // Waits until the client area has settled at what the window's geometry gives.
  void WaitSettled();

  TempDir home_;
  std::shared_ptr<ScriptedDialogs::Script> dialogs_ = std::make_shared<ScriptedDialogs::Script>();
  TfrmGL* frame_ = nullptr;
};

// The built quirelle (or the executable named) run as a process of its own, in this process's
// environment.
class DesktopProcess {
 public:
  DesktopProcess(const std::vector<std::string>& args, bool withDisplay = true,
                 const std::string& executable = QUIRELLE_EXE);
  ~DesktopProcess();
  DesktopProcess(const DesktopProcess&) = delete;
  DesktopProcess& operator=(const DesktopProcess&) = delete;

  // Waits for the process to end; its exit status, or nothing when it did not end in the limit
  // (it is killed then) or ended by a signal.
  std::optional<int> Wait(std::chrono::milliseconds limit = std::chrono::seconds(120));
  int Pid() const { return pid_; }
  std::string ErrorOutput() const;

 private:
  int pid_ = -1;
  TempDir capture_;
};

// The top-level X window of the process, with the toolkit's name for it; 0 when none.
unsigned long FindProcessWindow(int pid, const std::string& title);
// The X window's title; empty when it has none.
std::string XWindowTitle(unsigned long window);
// Gives the X window the keyboard (there is no window manager to do it).
void FocusXWindow(unsigned long window);
// Asks the window to close as its close box does.
void CloseXWindow(unsigned long window);

}  // namespace qe::test
