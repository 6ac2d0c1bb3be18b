#pragma once
// The one reading of a decimal number typed by the user, in an edit box or on the command line.

#include <optional>
#include <string_view>

namespace qe {

// The value of a decimal number such as "1", "-0.25", "+3.5" or "1e2", with blanks around it
// allowed; nothing for any other text (empty, "1,5", "2x", "inf", "nan", a value too large).
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace qe
