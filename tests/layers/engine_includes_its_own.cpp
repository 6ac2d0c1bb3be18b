// The control case: a layer sees its own headers and those below it.
#include "codecs/bitmap.h"
#include "engine/scene.h"
