/*
 * Switches only LC_TIME to the environment's locale; null means no such locale.
 */
#include "app/time_locale.h"

#include <clocale>

namespace qe {

bool UseUserTimeLocale() {
  return std::setlocale(LC_TIME, "") != nullptr;
}

}  // namespace qe
