/*
 * Starts the built program for the tests in two ways. Started spawns it straight away with
 * posix_spawn, its stdout and stderr sent to files, and lets a test poll, signal and wait while it
 * runs; RunQuirelle builds a shell command line of quoted words and runs it to the end through
 * std::system. Started keeps the wait status in status_ once it is known, and Running, Signal,
 * Wait and the destructor check it first, so the child is reaped once. The rest makes test
 * pictures, checks refusals and records folder snapshots.
 */
#include "cli/cli_support.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "support/test_support.h"

extern char** environ;

namespace qe::test {

namespace fs = std::filesystem;

Started::Started(const std::vector<std::string>& command, const std::string& outputs)
    : out_(outputs + ".out"), err_(outputs + ".err") {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The files are opened on descriptors 1 and 2 in the child before the program starts, and
  // emptied if they exist.
  posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Interrupts as a terminal would deliver them, whatever the test runner did with its own.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  // An empty mask leaves no signal blocked in the child.
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // SIGINT and SIGTERM go back to their default action in the child, even if the runner ignored
  // them.
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // A failed spawn leaves pid_ at -1, so Running reports false and Wait returns -1.
  if (posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ) != 0) pid = -1;
  pid_ = pid;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
}

Started::~Started() {
  // Reaps a child never waited for so it doesn't stay a zombie.
  if (pid_ > 0 && !status_) Wait();
}

bool Started::Running() {
  if (pid_ <= 0 || status_) return false;
  int status = -1;
  // WNOHANG gives 0 while the child still runs; any other answer, an error too, is kept as the
  // final status.
  if (waitpid(pid_, &status, WNOHANG) == 0) return true;
  status_ = status;
  return false;
}

void Started::Signal(int number) const {
  if (pid_ > 0 && !status_) kill(pid_, number);
}

int Started::Wait() {
  if (!status_) {
    int status = -1;
    // A failed wait or a run that never started is kept as -1.
    if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) status = -1;
    status_ = status;
  }
  return *status_;
}

int Started::ExitStatus() {
  const int status = Wait();
  // A run ended by a signal has no exit code and counts as -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Started::Out() const {
  return ReadFile(out_);
}

std::string Started::Err() const {
  return ReadFile(err_);
}

// Each quote inside becomes '\'' (close, escaped quote, reopen): it's turns into 'it'\''s'.
std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

RunResult RunQuirelle(const RunOptions& options, const std::vector<std::string>& args) {
  // Outside every folder the tests look at.
  TempDir capture;
  const std::string outFile = capture.Folder() + "stdout.txt";
  const std::string errFile = capture.Folder() + "stderr.txt";
  std::string command;
  // All the parts run in one shell, so the cd and the ulimit apply to the program that follows.
  if (!options.WorkingDir.empty()) command += "cd " + Quote(options.WorkingDir) + " && ";
  if (!options.TmpDir.empty()) command += "TMPDIR=" + Quote(options.TmpDir) + " ";
  if (options.FileLimitBlocks > 0)
    command += "ulimit -f " + std::to_string(options.FileLimitBlocks) + " && ";
  command += Quote(QUIRELLE_EXE);
  if (!options.Home.empty()) command += " --home " + Quote(options.Home);
  for (const std::string& a : args) command += " " + Quote(a);
  command += " >" + Quote(outFile) + " 2>" + Quote(errFile);
  // Input goes through a file, so a run with no Stdin reads the caller's own standard input.
  if (!options.Stdin.empty()) {
    const std::string inFile = capture.Folder() + "stdin.txt";
    std::ofstream(inFile, std::ios::binary) << options.Stdin;
    command += " <" + Quote(inFile);
  }
  RunResult run;
  // std::system returns a wait status, decoded like Started's.
  const int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(outFile);
  run.err = ReadFile(errFile);
  return run;
}

void ExpectRefusals(const std::span<const Refusal>& cases,
                    const std::function<RunResult(const std::vector<std::string>&)>& run,
                    const std::string& usage) {
  for (const Refusal& c : cases) {
    const RunResult result = run(c.args);
    std::string shown;
    // The arguments joined by blanks name the failing case in the messages.
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << shown << "\n" << result.err;
    EXPECT_NE(result.err.find(usage), std::string::npos) << shown;
  }
}

// The left half is (220, 30, 20); the right half gets red and blue swapped to (20, 30, 220), from
// column width / 2 on: 450 for a width of 900.
Bitmap RedBlue(int width, int height) {
  Bitmap picture = Filled(width, height, 220, 30, 20);
  for (int y = 0; y < height; ++y)
    for (int x = width / 2; x < width; ++x)
      picture.Row(y)[3 * x] = 20, picture.Row(y)[3 * x + 2] = 220;
  return picture;
}

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Folders are recorded too, so one added or removed changes the snapshot.
    std::string seen = "<folder>";
    if (entry.is_regular_file()) {
      const std::string content = ReadFile(entry.path());
      // The size and std::hash are compared within one test run, where the hash of the same bytes
      // stays the same.
      seen = std::to_string(content.size()) + " bytes, hash " +
             std::to_string(std::hash<std::string>()(content));
    }
    files[entry.path().string()] = seen;
  }
  return files;
}

}  // namespace qe::test
