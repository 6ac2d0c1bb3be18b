// The demo cover that the build makes: it is there, and it renders as the README shows.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/program_folder.h"
#include "codecs/png.h"
#include "document/cover_reader.h"
#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

TEST(DemoCoverTest, IsMadeByTheBuildAndRendersWithoutAMessage) {
  const std::string build = test::BuildFolder();
  std::unique_ptr<tCover> cover;
  ASSERT_NO_THROW(cover = ReadCoverFile(build + "books/demo.qe", build));
  EXPECT_EQ(cover->DrawTable, 1);
  EXPECT_EQ(cover->Shadow, 1);
  EXPECT_EQ(cover->Reflection, 1);
  EXPECT_EQ(cover->DrawBackground, 1);

  // A copy of the program folder (the demo comes along), so the render's log stays out of the
  // build folder.
  test::TempDir home;
  ASSERT_NO_THROW(SeedProgramFolder(build, home.Folder()));
  const std::string out = home.Folder() + "demo.png";
  const std::string err = home.Folder() + "stderr.txt";
  const std::string command = "'" + std::string(QUIRELLE_EXE) + "' --home '" + home.Folder() +
                              "' render '" + home.Folder() + "books/demo.qe' -o '" + out +
                              "' >/dev/null 2>'" + err + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(test::ReadFile(err), "");

  const Bitmap picture = ReadPng(out);
  EXPECT_EQ(picture.Width, cover->BackPictureWidth);
  EXPECT_EQ(picture.Height, cover->BackPictureHeight);
  // The book stands in the middle: its dark blue cover, not the light background or table.
  const std::uint8_t* middle = picture.Row(picture.Height / 2) + 3 * (picture.Width / 2);
  EXPECT_LT(middle[0], 90);
  EXPECT_GT(middle[2], middle[0]);
}

}  // namespace
}  // namespace qe
