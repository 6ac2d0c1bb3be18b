// Help as the built program gives it: every command answers --help, and "quirelle help".

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_support.h"
#include "support/test_support.h"

namespace qe {
namespace {

using test::RunQuirelle;
using test::RunResult;

namespace fs = std::filesystem;

TEST(HelpTest, EveryCommandAnswersHelpAndHelpCommandSaysTheSame) {
  // An empty folder: asking for help needs no program folder and sets none up.
  test::TempDir home;
  // Every run gets the empty temporary folder as its home, and the test checks later that it is
  // still empty.
  test::RunOptions options;
  options.Home = home.Folder();
  struct Case {
    const char* command;
    const char* mentions;  // something only this command's help says
  };
  // Each command is paired with a phrase taken from its own help text, so giving every command the
  // same text would fail here.
  for (const Case& c : {Case{"info", "one JSON object"}, Case{"new", "--proportions X,Y,Z"},
                        Case{"render", "--turn DEGREES"}}) {
    const std::string command = c.command;
    const RunResult help = RunQuirelle(options, {command, "--help"});
    EXPECT_EQ(help.status, 0) << command;
    EXPECT_EQ(help.err, "") << command;
    // rfind starting at position 0 matches only at the start, so the output must open with this
    // usage line.
    EXPECT_EQ(help.out.rfind("Usage: quirelle " + command + " COVER.qe", 0), 0u) << help.out;
    EXPECT_NE(help.out.find(c.mentions), std::string::npos) << help.out;
    // Asking through the help command, through -h, or through --help after a cover argument must
    // each give exactly the same stdout as the first --help, with status 0 and empty stderr.
    for (const std::vector<std::string>& asked :
         {std::vector<std::string>{"help", command}, std::vector<std::string>{command, "-h"},
          std::vector<std::string>{command, "some.qe", "--help"}}) {
      const RunResult same = RunQuirelle(options, asked);
      EXPECT_EQ(same.status, 0) << asked[0] << " " << asked[1];
      EXPECT_EQ(same.out, help.out) << asked[0] << " " << asked[1];
      EXPECT_EQ(same.err, "") << asked[0] << " " << asked[1];
    }
  }
  // A directory iterator equal to the end iterator means the home folder has no entries after all
  // of these runs.
  EXPECT_EQ(fs::directory_iterator(home.Path()), fs::directory_iterator());

  // The general help lists "help [COMMAND]", and the bare help command must print the same text.
  const RunResult general = RunQuirelle(options, {"--help"});
  EXPECT_EQ(general.status, 0);
  EXPECT_NE(general.out.find("help [COMMAND]"), std::string::npos) << general.out;
  const RunResult help = RunQuirelle(options, {"help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, general.out);

  struct Wrong {
    std::vector<std::string> args;
    const char* says;
  };
  // An unknown command name, or more than one command after help, is refused with status 2. The
  // message must open stderr and nothing may appear on stdout.
  for (const Wrong& w : {Wrong{{"help", "nosuch"}, "quirelle: unknown command nosuch\n"},
                         Wrong{{"help", "info", "render"}, "quirelle: help takes one command\n"}}) {
    const RunResult run = RunQuirelle(options, w.args);
    EXPECT_EQ(run.status, 2) << w.says;
    EXPECT_EQ(run.err.rfind(w.says, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace qe
