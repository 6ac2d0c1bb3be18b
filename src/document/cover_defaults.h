#pragma once
// The defaults of a new cover and of a newly added item.

#include "document/cover.h"

namespace qe {

struct Program;

// Puts the cover defaults into program.Cover; of the items only ItemCount changes (to 0).
void ResetCoverDefaults(Program& program);

// The defaults of an added item; the reserved bytes and the bytes after the strings' characters
// keep what they held.
void SetItemDefaults(tCoverItem& item);

}  // namespace qe
