#include "textures/edit_number.h"

#include <cmath>

#include "app/decimal.h"

namespace qe {

std::optional<float> ParseEditNumber(std::string_view text) {
  const std::optional<double> value = ParseDecimal(text);
  // The item's fields are single precision; a value beyond them is no number either.
  if (!value || !std::isfinite(static_cast<float>(*value))) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace qe
