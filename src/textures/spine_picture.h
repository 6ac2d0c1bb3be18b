#pragma once
// The "Root" picture as the book's spine shows it: wider than tall, its left edge at the head of
// the spine and its top towards the front board, so a title on it reads from head to tail.

#include "codecs/bitmap.h"

namespace qe {

// A picture taller than wide (a spine as print templates lay it out, the head at the top, the
// title reading downwards) turned a quarter anticlockwise, so the head comes to its left edge;
// any other picture as it is.
Bitmap SpineAlongItsLength(Bitmap picture);

// A plain spine in the colour of the front picture's edge at the spine (its left edge): the
// median, channel by channel, of its leftmost columns, a fiftieth of its width and at least one.
Bitmap PlainSpine(const Bitmap& front);

}  // namespace qe
