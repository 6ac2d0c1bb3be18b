#pragma once
// The steps that every texture preparation begins with.

#include <string>

namespace qe {

struct Program;

inline constexpr const char* kPreparingStatus = "Loading/Converting/Resizing texture...";

// Shows and logs that a texture is being prepared.
void AnnouncePreparation(Program& program);

// The cover's book folder, created (and logged) when it is missing. Throws Error naming the
// folder when it cannot be made.
std::string EnsureBookFolder(Program& program);

}  // namespace qe
