#pragma once
// Whole numbers on the command line: seeds, times, sizes, pass counts.

#include <cstdint>
#include <optional>
#include <string>

namespace qe {

// A whole number of digits only, in 0 ... max.
std::optional<std::uint64_t> ParseWhole(const std::string& text, std::uint64_t max);

}  // namespace qe
