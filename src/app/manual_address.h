#pragma once
// Where the user manual is: beside the executable in a build folder (doc/manual.html), or in the
// installed documentation (../share/doc/quirelle/manual.html).

#include <string>

namespace qe {

// The file:// address of the first copy that exists; the installed place when none does.
std::string ManualAddress(const std::string& executableFolder);

}  // namespace qe
