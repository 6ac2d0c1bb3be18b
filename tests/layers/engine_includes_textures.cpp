// The engine lies below texture preparation: this include must not compile.
#include "textures/resample.h"
