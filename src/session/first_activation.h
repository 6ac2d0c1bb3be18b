#pragma once
// The main window's first activation: a new cover, the tool windows placed, the cover named on
// the command line opened, then the tool windows shown.

#include <functional>
#include <optional>
#include <string>

namespace qe {

struct Program;

// What the windows do at their points of the first activation.
struct ActivationSteps {
  std::function<void()> PlaceToolWindows;  // after the new cover
  std::function<void()> ShowToolWindows;   // at the end
};

// The cover a command-line argument names: the file of that name in the program folder's
// books/, wherever the argument points.
std::string CommandLineCoverPath(const std::string& appPath, const std::string& argument);

// Runs once; later calls do nothing. A failure of the new cover is shown and start-up goes on;
// a command-line cover that can't be opened leaves the new cover in place. A command-line cover
// that does not exist is reported like one that can't be read, so the user learns why the
// window shows a new cover.
void FormActivate(Program& program, const std::optional<std::string>& commandLineCover,
                  const ActivationSteps& steps);

}  // namespace qe
