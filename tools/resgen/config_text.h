#pragma once
// The shipped quirelle.cfg.

#include <string>

namespace qe::resgen {

std::string ConfigurationText();

}  // namespace qe::resgen
