#pragma once
// The default BOOK object: a hardcover with two boards, a page block and a rounded spine.

#include "kgl_writer.h"

namespace qe::resgen {

// Materials in triangle order: 0 the boards ("book_0.jpg"), 1 the page block ("pages.jpg"),
// 2 the spine ("book_2.jpg").
KglMesh BuildBookModel();

}  // namespace qe::resgen
