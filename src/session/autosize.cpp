/*
 * Chooses the output window's client size for autosize. AutosizeClientArea takes the cover's
 * recorded background size, or the loaded Background picture's size, and FitClientArea shrinks it
 * with its aspect ratio until the window with its border fits the screen.
 */
#include "session/autosize.h"

#include "app/program.h"
#include "render/status_text.h"

namespace qe {

namespace {

constexpr std::size_t kBackgroundPicture = 2;

// a times b over c in long double, rounded with halves to the even neighbour.
int Scaled(long long a, long long b, long long c) {
  return static_cast<int>(RoundHalfEven(static_cast<long double>(a) * b / c));
}

}  // namespace

ClientArea FitClientArea(ClientArea target, ClientArea border, const ScreenSize& screen) {
  const int w = target.Width;
  const int h = target.Height;
  ClientArea fitted = target;
  if (border.Height + h > screen.Height) {
    fitted.Height = screen.Height - border.Height;
    // The width follows the same ratio: 1600x1200 with 1000 pixels of height free gives 1333x1000.
    fitted.Width = Scaled(w, fitted.Height, h);
  }
  if (border.Width + fitted.Width > screen.Width) {
    fitted.Width = screen.Width - border.Width;
    // Checked after the height fit, so a width fit can shrink the height further but never grows
    // it again.
    fitted.Height = Scaled(h, fitted.Width, w);
  }
  return fitted;
}

std::optional<ClientArea> AutosizeClientArea(Program& program, ClientArea border,
                                             const ScreenSize& screen) {
  program.LogEvent("Automatic resizing of the output window");
  ClientArea target{program.Cover.BackPictureWidth, program.Cover.BackPictureHeight};
  if (target.Width == 0) {
    const Bitmap& background = program.MainPictures[kBackgroundPicture];
    target = {background.Width, background.Height};
  }
  if (target.Width <= 0 || target.Height <= 0) return std::nullopt;
  const ClientArea fitted = FitClientArea(target, border, screen);
  // A screen no larger than the border leaves no client area, so nothing is returned.
  if (fitted.Width <= 0 || fitted.Height <= 0) return std::nullopt;
  return fitted;
}

}  // namespace qe
