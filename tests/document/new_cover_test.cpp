/*
 * Tests NewCover, which resets the cover to its defaults and copies four default pictures from the
 * program folder into books/unnamed as main1.jpg to main4.jpg. It loads those defaults through the
 * Pictures hook, resets the view and the selection, and makes its window calls through the host.
 * SetUp writes each default with its own content and fills the cover, view and selection with
 * other values, so each reset shows. A failing picture stops NewCover before the view is reset.
 */
#include "document/new_cover.h"

#include <gtest/gtest.h>

#include <cstring>

#include "document/short_string.h"
#include "document_fixture.h"

namespace qe {
namespace {

using test::DocumentFixture;
using test::ReadFile;
using test::RecordingPictures;
using test::WriteFile;

// In the order of main1.jpg to main4.jpg: entry n - 1 ends up as main<n>.jpg.
const char* const kDefaults[] = {"book_0.jpg", "book_2.jpg", "back.jpg", "table.jpg"};

class NewCoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : kDefaults) WriteFile(f.dir.Path() / file, std::string("is ") + file);
    // The 0x33 fill lets the reset be seen.
    std::memset(&f.program.Cover, 0x33, sizeof f.program.Cover);
    // Values other than the defaults, so each one's reset can be seen.
    f.program.View.Spin = 20;
    f.program.View.Yaw = 30;
    f.program.View.Pitch = -10;
    f.program.View.Roll = 5;
    f.program.View.PanX = 1;
    f.program.View.Zoom = 2;
    f.program.SelectedItem = 4;
  }
  DocumentFixture f;
};

TEST_F(NewCoverTest, MakesTheFolderWithTheDefaultPicturesAndResetsTheView) {
  NewCover(f.program);

  const std::string folder = f.Books() + "unnamed";
  // The folder is made, and then each of the four pictures is copied, in order.
  EXPECT_EQ(f.log, (std::vector<std::string>{
                       "..New Book..", "Setting default parameters", "Copy textures...",
                       "Creating DIR: " + folder, "COPY: " + folder + "/main1.jpg",
                       "COPY: " + folder + "/main2.jpg", "COPY: " + folder + "/main3.jpg",
                       "COPY: " + folder + "/main4.jpg"}));
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(ReadFile(folder + "/main" + std::to_string(n) + ".jpg"),
              std::string("is ") + kDefaults[n - 1]);
  EXPECT_EQ(GetShortString(f.program.Cover.BookName), "unnamed");
  EXPECT_EQ(f.program.Cover.ItemCount, 0);
  EXPECT_EQ(f.program.SelectedItem, -1);
  const ViewState& v = f.program.View;
  // The reset view is spin 180 and zoom 0.5, with everything else 0.
  EXPECT_EQ(v.Spin, 180.0f);
  EXPECT_EQ(v.Yaw, 0.0);
  EXPECT_EQ(v.Pitch, 0.0);
  EXPECT_EQ(v.Roll, 0.0f);
  EXPECT_EQ(v.PanX, 0.0);
  EXPECT_EQ(v.Zoom, 0.5);
  EXPECT_TRUE(f.host.Messages.empty());
}

// The folder already exists, so it is not created again. back.jpg is missing, so main3.jpg keeps
// its old content, and no message is shown for it.
TEST_F(NewCoverTest, AnExistingFolderIsReusedAndMissingDefaultsAreIgnored) {
  std::filesystem::create_directory(f.Books() + "unnamed");
  WriteFile(f.Books() + "unnamed/main3.jpg", "old background");
  std::filesystem::remove(f.dir.Path() / "back.jpg");

  NewCover(f.program);

  EXPECT_FALSE(f.Logged("Creating DIR: " + f.Books() + "unnamed"));
  EXPECT_EQ(ReadFile(f.Books() + "unnamed/main1.jpg"), "is book_0.jpg");
  EXPECT_EQ(ReadFile(f.Books() + "unnamed/main3.jpg"), "old background");
  EXPECT_TRUE(f.host.Messages.empty());
}

// The defaults are loaded from the program folder itself, not from the copies. All four are loaded
// before any is prepared.
TEST_F(NewCoverTest, PictureWorkAndWindowsGoThroughTheirHooks) {
  RecordingPictures pictures;
  f.program.Pictures = &pictures;
  f.program.FirstActivation = false;

  NewCover(f.program);

  const std::string app = f.dir.Folder();
  EXPECT_EQ(pictures.Calls, (std::vector<std::string>{
                                "load 1 " + app + "book_0.jpg", "load 2 " + app + "book_2.jpg",
                                "load 3 " + app + "back.jpg", "load 4 " + app + "table.jpg",
                                "prepare 1", "prepare 2", "prepare 3", "prepare 4"}));
  // Each default picture's path is logged after it was loaded.
  const std::vector<std::string> start(f.log.begin() + 2, f.log.begin() + 7);
  // The log lines after the first two: the loading line, then each default's path.
  EXPECT_EQ(start,
            (std::vector<std::string>{"Loading Pictures to forms...", app + "book_0.jpg",
                                      app + "book_2.jpg", app + "back.jpg", app + "table.jpg"}));
  // The host calls come in this order after the pictures. The progress bar's maximum is 10, and
  // the bar is hidden at the end.
  EXPECT_EQ(f.host.Calls, (std::vector<std::string>{"hide edit", "zoom 71", "controls", "list"}));
  EXPECT_EQ(f.host.ProgressMax, 10);
  EXPECT_FALSE(f.host.ProgressShown);
}

// On the first activation only the four loads happen, with no prepare calls.
TEST_F(NewCoverTest, TheFirstActivationPreparesNoTextures) {
  RecordingPictures pictures;
  f.program.Pictures = &pictures;
  f.program.FirstActivation = true;
  NewCover(f.program);
  EXPECT_EQ(pictures.Calls.size(), 4u);
  for (const std::string& call : pictures.Calls) EXPECT_EQ(call.rfind("load ", 0), 0u) << call;
}

TEST_F(NewCoverTest, AFailingPictureEndsTheNewCoverThere) {
  RecordingPictures pictures;
  pictures.FailAt = "prepare 2";
  f.program.Pictures = &pictures;
  f.program.FirstActivation = false;
  // The picture error passes out of NewCover unchanged, and the progress bar is still hidden.
  EXPECT_EQ(test::ThrownText<Error>([this] { NewCover(f.program); }), "can't load prepare 2");
  EXPECT_FALSE(f.host.ProgressShown);
  EXPECT_EQ(f.program.View.Zoom, 2.0);  // the view reset comes after the pictures
}

}  // namespace
}  // namespace qe
