#pragma once
// "Cut element edges": the rectangle of each face that items are clipped to, kept as four user
// clip planes in the face's own frame.

#include <optional>

namespace qe {

struct PassState;

// Items keep x from -Left to Right and y from -Bottom to Top of the face frame.
struct CutRectangle {
  double Left = 0;
  double Right = 0;
  double Bottom = 0;
  double Top = 0;
};

// The rectangle for an object kind (0 BOX, 1 BOOK) and face 0 ... 5; nothing for anything else.
std::optional<CutRectangle> CutRectangleFor(int objectKind, int face);

// Stores the fourth coefficients of the planes (1, 0, 0, Left), (-1, 0, 0, Right),
// (0, 1, 0, Bottom), (0, -1, 0, Top).
void SetCutPlanes(PassState& pass, double left, double right, double bottom, double top);

// Gives the stored planes to user clip planes 0 to 3 in the current modelview frame and enables
// them.
void EnableCutPlanes(const PassState& pass);
void DisableCutPlanes();

}  // namespace qe
