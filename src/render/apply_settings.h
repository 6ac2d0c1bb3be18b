#pragma once
// The general change handler of the settings page: turns the stored settings into the camera's
// values, the cover's proportions and GL state.

#include <optional>
#include <string>

namespace qe {

struct Renderer;

// Positions of the Main tab's proportion bars; each size is position / 50.
struct ProportionBars {
  int X = 50;
  int Y = 50;
  int Z = 50;
};

// Needs the GL context current. Copies zoom ((bar / 100)^2), field of view, near and far plane
// and the proportions, then sets face winding, blending, lighting, two-sided light, polygon mode,
// light colours and material on the GL. A plane text that is not a number leaves its plane.
void ApplySettings(Renderer& renderer, const ProportionBars& bars);

inline constexpr int kProportionBarMin = 10;
inline constexpr int kProportionBarMax = 100;

// The proportion bar position that shows a size: size * 50, rounded, within the bar's range (50
// for a size that is no number).
int ProportionBarFor(float size);

// The general change handler run from outside the Main tab: the proportion bars stand where the
// cover's proportions put them.
void ReapplySettings(Renderer& renderer);

// Polygon mode of "How to draw elements..." item 0 ... 6 for front and back faces; another
// item leaves the mode as it was.
void ApplyPolygonMode(int item);

}  // namespace qe
