#pragma once
// Flat floor outlines: the part of the table where the stencil keeps reflection and shadow.

#include "kgl_writer.h"

namespace qe::resgen {

// A disc in the model's z = 0 plane, centred on the origin, facing -z (which is up once the
// table turns put it in the table plane). No texture section.
KglMesh BuildFloorDisc(float radius, int segments);

}  // namespace qe::resgen
