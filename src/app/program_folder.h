#pragma once
// Where the program keeps its files: resources, books/, ScreenShots/, export/, the log.

#include <optional>
#include <string>

#include "app/shipped_resources.h"

namespace qe {

// The demo cover that ships in books/, copied into a new program folder when present.
inline constexpr const char* kShippedDemoCover = "books/demo.qe";
inline constexpr const char* kShippedDemoFolder = "books/demo";

// Picks the program folder and returns it with a trailing '/': the explicit home (--home or
// QUIRELLE_HOME) first, then the executable's folder when it holds the resources and is
// writable, else the per-user data folder. A folder that is missing or holds none of the shipped
// files (empty, or only the user's own) is created and seeded from the resources beside the
// executable or in the installed share folder; the user's files stay as they are. seeded, when
// given, tells whether this call seeded the folder. Throws Error when no usable folder can be
// made.
std::string ResolveProgramFolder(const std::string& executableFolder,
                                 const std::optional<std::string>& explicitHome,
                                 bool* seeded = nullptr);

// True when the folder holds every shipped file.
bool HoldsShippedResources(const std::string& folder);

// Copies the shipped files and folders from source into target (target is created), and the
// demo cover unless target has a demo of its own. Never replaces a file target already holds.
// Throws Error naming what could not be made or copied.
void SeedProgramFolder(const std::string& source, const std::string& target);

// The folder of the running executable, with a trailing '/'.
std::string ExecutableFolder(const std::string& executablePath);

std::string WithTrailingSlash(std::string path);

}  // namespace qe
