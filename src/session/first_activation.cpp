/*
 * Runs the main window's first activation once: a new cover, then the caller's steps around
 * opening a cover named on the command line. Failures are shown through the host so start-up
 * continues.
 */
#include "session/first_activation.h"

#include <filesystem>

#include "app/error.h"
#include "app/program.h"
#include "document/cover_reader.h"
#include "document/new_cover.h"
#include "document/open_book.h"

namespace qe {

namespace {

void Run(const std::function<void()>& step) {
  // An empty std::function is skipped, so a caller may leave either step unset.
  if (step) step();
}

void OpenCommandLineCover(Program& program, const std::string& argument) {
  program.LogEvent("Open book from command line:");
  // Only the argument's file name is kept, so x/../y.qe becomes AppPath + "books/y.qe".
  const std::string path = CommandLineCoverPath(program.AppPath, argument);
  program.LogEvent(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    program.host.MessageBox(std::string(kCantOpenCover) + "\n" + path + ": no such file");
    program.LogEvent("ERROR: Loading " + path);
    return;
  }
  OpenBook(program, path);
}

}  // namespace

std::string CommandLineCoverPath(const std::string& appPath, const std::string& argument) {
  return appPath + "books/" + std::filesystem::path(argument).filename().string();
}

void FormActivate(Program& program, const std::optional<std::string>& commandLineCover,
                  const ActivationSteps& steps) {
  if (!program.FirstActivation) return;
  program.LogEvent("First Activation in progress.");
  try {
    NewCover(program);
  } catch (const Error& error) {
    program.host.MessageBox(error.what());
  }
  // Cleared even when the new cover failed, so a later activation does not try again.
  program.FirstActivation = false;
  Run(steps.PlaceToolWindows);
  if (commandLineCover) OpenCommandLineCover(program, *commandLineCover);
  program.LogEvent("Showing main windows.");
  Run(steps.ShowToolWindows);
}

}  // namespace qe
