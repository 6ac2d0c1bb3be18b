// The frame and picture output are peers: this include must not compile.
#include "output/export_picture.h"
