#include "session/autosize.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "support/test_support.h"

namespace qe {
namespace {

TEST(FitClientArea, KeepsTheWindowOnTheScreenWithThePicturesAspect) {
  struct Case {
    ClientArea target;
    ClientArea expected;
  };
  const ClientArea border{16, 60};
  const ScreenSize screen{1920, 1080};
  const Case cases[] = {
      {{1024, 768}, {1024, 768}},
      // Taller than the screen: as tall as it allows, the width following.
      {{1000, 2040}, {500, 1020}},
      // Wider than the screen.
      {{3808, 1000}, {1904, 500}},
      // Both: the height first, then the width, each from the picture's own size.
      {{4000, 2040}, {1904, 971}},
      // Halves round to the even neighbour: 5 * 1020 / 2040 = 2.5, 3 * 1020 / 2040 = 1.5.
      {{5, 2040}, {2, 1020}},
      {{3, 2040}, {2, 1020}},
  };
  for (const Case& c : cases) {
    const ClientArea fitted = FitClientArea(c.target, border, screen);
    EXPECT_EQ(fitted, c.expected) << c.target.Width << "x" << c.target.Height << " gave "
                                  << fitted.Width << "x" << fitted.Height;
  }
}

TEST(AutosizeClientArea, TakesTheCoversSizeElseTheBackgroundPictures) {
  test::TempDir dir;
  test::RecordingHost host;
  Program program(host, dir.Folder());
  const ClientArea border{0, 0};
  const ScreenSize screen{4000, 4000};

  program.Cover.BackPictureWidth = 640;
  program.Cover.BackPictureHeight = 480;
  program.MainPictures[2] = Bitmap(320, 200);
  EXPECT_EQ(AutosizeClientArea(program, border, screen), (ClientArea{640, 480}));
  EXPECT_EQ(host.Logged.back(), "Automatic resizing of the output window");

  program.Cover.BackPictureWidth = 0;
  EXPECT_EQ(AutosizeClientArea(program, border, screen), (ClientArea{320, 200}));

  // Nothing to go by: the request is only cleared.
  program.MainPictures[2] = Bitmap();
  EXPECT_EQ(AutosizeClientArea(program, border, screen), std::nullopt);
}

}  // namespace
}  // namespace qe
