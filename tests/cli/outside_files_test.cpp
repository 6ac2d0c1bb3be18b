// Files handed in from outside that are not what they claim: devices, pipes, folders and huge
// files are refused at once, without reading them whole or waiting on them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/program_folder.h"
#include "cli/cli_support.h"
#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;
using test::RunQuirelle;
using test::RunResult;
using test::TempDir;

class OutsideFilesTest : public ::testing::Test {
 protected:
  // Each test starts from a home folder seeded from the build folder. If seeding throws, the test
  // stops here, since every run below reads that folder.
  void SetUp() override { ASSERT_NO_THROW(SeedProgramFolder(test::BuildFolder(), home_.Folder())); }

  // Each run gets the home folder and runs in the work folder. Relative names such as "pipe.qe"
  // therefore resolve inside work_.
  RunResult Run(std::vector<std::string> args) {
    test::RunOptions options;
    options.Home = home_.Folder();
    options.WorkingDir = work_.Folder();
    return RunQuirelle(options, args);
  }

  std::string Work(const std::string& name) const { return work_.Folder() + name; }

  TempDir home_;
  TempDir work_;
};

TEST_F(OutsideFilesTest, ACoverThatIsNoRegularFileIsRefusedAtOnce) {
  // A named pipe: opening it for reading waits until some writer opens it. The test could only
  // hang if the program opened it before checking its kind.
  ASSERT_EQ(mkfifo(Work("pipe.qe").c_str(), 0600), 0);
  fs::create_directory(Work("folder.qe"));
  {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // resize_file grows the file.
    std::ofstream(Work("sparse.qe")) << "\x01/";                  // the cover name "/"
    // The expected refusal names the cover name from the first bytes. The file is refused for what
    // it says, not read through its whole size.
    fs::resize_file(Work("sparse.qe"), std::uintmax_t{2} << 30);  // 2 GiB, nearly all holes
  }
  const struct {
    std::string Path;
    std::string Why;
  } cases[] = {
      {"/dev/zero", "/dev/zero: is not a regular file"},
      {"pipe.qe", "pipe.qe: is not a regular file"},
      {"folder.qe", "folder.qe: is a folder"},
      {"sparse.qe", "sparse.qe: its cover name \"/\" can't name a folder in books/"},
  };
  for (const auto& c : cases) {
    // Info and render must each refuse every case with status 1 and the same reason. Render is
    // given -o so that it gets as far as opening the cover.
    for (const char* command : {"info", "render"}) {
      std::vector<std::string> args = {command, c.Path};
      if (std::string(command) == "render") args.insert(args.end(), {"-o", "out.png"});
      const RunResult run = Run(args);
      EXPECT_EQ(run.status, 1) << command << " " << c.Path;
      // The whole of stderr must be this one line, so no other message may come before or after
      // it.
      EXPECT_EQ(run.err,
                "quirelle " + std::string(command) + ": Can't open cover: " + c.Why + "\n");
    }
  }
  fs::remove(Work("sparse.qe"));

  // Not replaced, even when asked to: it is not an old cover.
  const RunResult made = Run({"new", "pipe.qe", "--force"});
  // Status 2, as new gives for its other refusals. The pipe must still be a pipe afterwards.
  EXPECT_EQ(made.status, 2);
  EXPECT_EQ(made.err, "quirelle new: pipe.qe is not a regular file\n");
  EXPECT_TRUE(fs::is_fifo(Work("pipe.qe")));
}

TEST_F(OutsideFilesTest, AConfigurationThatIsNoRegularFileGivesTheDefaults) {
  // The seeded file goes first, since create_symlink fails when the name is already taken.
  fs::remove(home_.Folder() + "quirelle.cfg");
  // Read through the link, the configuration is an endless device. The render must still succeed
  // on the defaults and log that it used them.
  fs::create_symlink("/dev/zero", home_.Folder() + "quirelle.cfg");
  const RunResult run =
      Run({"render", home_.Folder() + "books/demo.qe", "-o", "demo.png", "--size", "64x48"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string log = test::ReadFile(home_.Folder() + "log.txt");
  EXPECT_NE(log.find("The configuration file is not a regular file; the defaults are used."),
            std::string::npos);
  // A later line of the log, showing the run went on past the configuration.
  EXPECT_NE(log.find("Color buffer: "), std::string::npos);
}

}  // namespace
}  // namespace qe
