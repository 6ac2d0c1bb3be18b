#pragma once
// Numbers typed into the Edit Item window's edits.

#include <optional>
#include <string>
#include <string_view>

namespace qe {

// The value of a decimal number such as "1", "-0.25", "+3.5" or "1e2", with blanks around it
// allowed; nothing for any other text (empty, "1,5", "2x", "inf").
std::optional<float> ParseEditNumber(std::string_view text);

// A number as the edits show it: rounded to four decimals, a plain decimal without trailing
// zeros ("0.55", "-3", "0"); the same in every locale.
std::string FormatEditNumber(double value);

}  // namespace qe
