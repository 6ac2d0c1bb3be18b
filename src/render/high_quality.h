#pragma once
// The high-quality picture: the scene drawn n times with a small random displacement each, the
// reflection and shadow fanned out over the passes, and the passes averaged.

namespace qe {

struct Renderer;

// The passes of a cover's "Quality": QualityPasses, at least 1 and at most 64 (a cover file may
// hold any number; more passes than the program offers would only stall the window).
int HighQualityPassCount(int qualityPasses);

// Called by the frame with the per-frame GL state set and the modelview pushed once at the
// frame's base. Leaves the average in the colour buffer (and in renderer.Accumulation) and sets
// HighQualityDone.
void RenderHighQuality(Renderer& renderer);

}  // namespace qe
