// The command line's messages: one line each, "quirelle COMMAND: what happened: why".

#include "session/command_message.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "session/headless_host.h"

namespace qe {
namespace {

// What the code writes to stderr while the object lives.
class CapturedStderr {
 public:
  // text_ is declared before old_, so the string stream exists when old_'s initialiser takes its
  // buffer; std::cerr then writes into text_ and old_ keeps its former buffer.
  CapturedStderr() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
  // Puts the saved buffer back, so std::cerr never writes into the destroyed string stream.
  ~CapturedStderr() { std::cerr.rdbuf(old_); }
  // Copies are deleted so only one object restores the saved buffer.
  CapturedStderr(const CapturedStderr&) = delete;
  CapturedStderr& operator=(const CapturedStderr&) = delete;
  std::string Text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* old_;
};

TEST(CommandMessage, IsOneLineWithTheCommandsPrefix) {
  struct Case {
    const char* command;
    std::string text;
    std::string line;
  };
  const Case cases[] = {
      {"render", "Can't read a.jpg: No such file or directory",
       "quirelle render: Can't read a.jpg: No such file or directory"},
      {"", "unknown option -x", "quirelle: unknown option -x"},
      // A message box's lines become parts of the one line.
      {"info", "Can't open cover\nx.qe: too short",
       "quirelle info: Can't open cover: x.qe: too short"},
      {"new", "Can't save!\n\nx.qe: No space left on device\n",
       "quirelle new: Can't save!: x.qe: No space left on device"},
      {"render", "Open book from command line:\nx.qe",
       "quirelle render: Open book from command line: x.qe"},
      // Names may hold any bytes.
      {"info", "Can't open cover\nno\x1B[2Jpe\xFF.qe: gone",
       "quirelle info: Can't open cover: no\\x1B[2Jpe\\xFF.qe: gone"},
  };
  // Streaming c.line names the failing case in the report.
  for (const Case& c : cases) EXPECT_EQ(CommandMessage(c.command, c.text), c.line) << c.line;
}

TEST(HeadlessHost, PrintsMessageBoxesAndEachUnreadableFileOnceInTheCommandsForm) {
  const LoadFailure missing{"/p/main1.jpg", "Unable to load texture: /p/main1.jpg",
                            "Can't read /p/main1.jpg: No such file or directory"};
  const LoadFailure model{"/p/book.kgl", "File does not exists: /p/book.kgl",
                          "Can't read /p/book.kgl: No such file or directory"};
  {
    // Each block has its own capture, so the second sees none of the first block's text. The host
    // is declared after it and is destroyed first.
    CapturedStderr err;
    HeadlessHost host("new");
    host.MessageBox("Can't save!\n/x.qe: Permission denied");
    host.LoadFailed(missing);
    host.LoadFailed(model);
    // The same failure a second time prints nothing: each file gets one line. The printed line is
    // the last of LoadFailure's three texts.
    host.LoadFailed(missing);  // the relief maps of the same picture
    EXPECT_EQ(err.Text(),
              "quirelle new: Can't save!: /x.qe: Permission denied\n"
              "quirelle new: Can't read /p/main1.jpg: No such file or directory\n"
              "quirelle new: Can't read /p/book.kgl: No such file or directory\n");
  }
  {
    CapturedStderr err;
    HeadlessHost host("render");
    // From here, load failures are not printed, while message boxes still are.
    host.LeaveLoadFailuresToCommand();
    host.LoadFailed(missing);
    host.MessageBox("Can not create log file!");
    EXPECT_EQ(err.Text(), "quirelle render: Can not create log file!\n");
  }
}

}  // namespace
}  // namespace qe
