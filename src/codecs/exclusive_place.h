#pragma once
// Putting a result in place only where nothing is yet, in one step, so that of two runs that
// want the same name exactly one gets it and neither replaces what the other made.

#include <cstddef>
#include <string>

namespace qe {

// Moves the file or folder at from to the path to, on the same file system, unless something
// is at to already: false then, and from stays where it is. Throws Error with the system's reason
// when the move fails otherwise.
bool MoveIfFree(const std::string& from, const std::string& to);

// Writes data as a new file at path, whole, unless something is at path already: false then,
// and nothing is written. Throws Error with the system's reason when the file can't
// be written.
bool WriteFileIfFree(const std::string& path, const void* data, std::size_t size);

}  // namespace qe
