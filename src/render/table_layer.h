#pragma once
// One layer of the table under the object: kLowerTableSlot the lower layer the reflection
// shows through, kUpperTableSlot the upper layer blended over it.

namespace qe {

struct Renderer;

// With "Stencil Reflection fix" the lower layer also marks the floor shape in the stencil buffer;
// with "Floor v.2" as well, both layers are confined to that shape and the lower one is drawn at
// half size.
void DrawTableLayer(Renderer& renderer, int slot);

}  // namespace qe
