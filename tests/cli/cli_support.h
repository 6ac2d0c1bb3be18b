#pragma once
// Running the built quirelle from a test, and small pictures and folder snapshots to check what
// it did.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "codecs/bitmap.h"

namespace qe::test {

// A run of a program started and not yet waited for; its output goes to files outputs.out and
// outputs.err.
class Started {
 public:
  Started(const std::vector<std::string>& command, const std::string& outputs);
  ~Started();
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  bool Running();
  // Only while not waited for: the number may name another process after that.
  void Signal(int number) const;
  // The raw wait status.
  int Wait();
  // The exit status; -1 when the run did not exit by itself.
  int ExitStatus();
  std::string Out() const;
  std::string Err() const;

 private:
  std::string out_, err_;
  int pid_ = -1;
  std::optional<int> status_;
};

struct RunResult {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

struct RunOptions {
  std::string Home;         // --home
  std::string WorkingDir;   // run from here when set
  std::string TmpDir;       // TMPDIR of the run when set
  std::string Stdin;        // fed to the run's standard input when set
  int FileLimitBlocks = 0;  // the run's file-size limit (ulimit -f) when set
};

// Runs quirelle with the given options and arguments, capturing its output.
RunResult RunQuirelle(const RunOptions& options, const std::vector<std::string>& args);

// A command line the program must refuse, and the reason it must give.
struct Refusal {
  std::vector<std::string> args;
  const char* says;
};

// Runs each refusal through run, expecting status 2 and, on stderr, its reason and the
// command's usage line.
void ExpectRefusals(const std::span<const Refusal>& cases,
                    const std::function<RunResult(const std::vector<std::string>&)>& run,
                    const std::string& usage);

// A single-quoted shell word.
std::string Quote(const std::string& arg);

// Left half red, right half blue: shows a picture that was mirrored on the way.
Bitmap RedBlue(int width, int height);

// Every file and folder under a folder, files by size and a hash of their contents.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder);

}  // namespace qe::test
