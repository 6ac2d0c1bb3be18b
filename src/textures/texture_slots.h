#pragma once
// The slot plan moved to engine/slot_plan.h; this name stays only until the command line's
// sources include that header directly.

#include "engine/slot_plan.h"
