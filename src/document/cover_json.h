#pragma once
// The cover document as one JSON object, for reading by people and scripts.

#include <string>

#include "document/cover.h"

namespace qe {

// Keys are the field names in the record's order; strings as UTF-8, booleans true/false (any
// byte but 0 is true), colours as integers, reals in the shortest text that reads back as the
// same 32-bit float (null when not finite), ItemCount items under "Items". Reserved areas are
// left out. The text ends with a newline.
std::string CoverToJson(const tCover& cover);

}  // namespace qe
