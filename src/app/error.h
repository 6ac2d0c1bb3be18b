#pragma once
// The one way the core reports a failure to its caller: an exception derived from Error, whose
// text says what happened and why (naming the file where there is one). The windows show it in a
// message box; the command line prints it.

#include <stdexcept>
#include <string>

namespace qe {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the user handed in cannot be used (a picture that can't be read, a value out of range):
// the work was refused before anything was written.
class InputError : public Error {
 public:
  using Error::Error;
};

}  // namespace qe
