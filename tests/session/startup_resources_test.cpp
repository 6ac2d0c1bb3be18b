/*
 * Tests LoadStartupResources, which loads a program folder's pictures and models into the scene's
 * texture and model slots, builds their display lists, resets rotation and frame-rate state and
 * leaves the GL state that frames start from. WriteResources writes a small folder in which every
 * picture has its own width, and a height twice that, so the picture in a slot can be identified.
 * The fixture's members build on one another in declaration order: the program is built on the
 * folder, the scene on the program, and the renderer on both. Further tests remove files, and load
 * the shipped files copied from the build folder.
 */
#include "session/startup_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "app/program.h"
#include "app/program_folder.h"
#include "codecs/jpeg.h"
#include "engine/display_list.h"
#include "engine/gl_test_support.h"
#include "engine/kgl_fixture.h"
#include "engine/scene.h"
#include "render/renderer.h"
#include "support/test_support.h"

namespace qe {
namespace {

std::array<float, 4> GetFloats(GLenum what) {
  std::array<float, 4> v{};
  // The array starts zeroed, so a state that returns fewer than four values leaves the rest at 0.
  glGetFloatv(what, v.data());
  return v;
}

// Writes a small program folder: the three models and every default picture, each picture of its
// own size so it can be told apart in its slot.
void WriteResources(const std::string& folder) {
  test::KglFixture book = test::Strip(6, true, {2, 2, 2});
  book.materials[0].PictureName = "book_0.jpg";
  // Only the file name counts, so this material's picture is pages.jpg in the program folder; slot
  // 502's width of 256 shows it was found there.
  book.materials[1].PictureName = "C:\\old\\pages.jpg";  // only the file name counts
  book.materials[2].PictureName = "book_2.jpg";
  test::WriteFile(folder + "book.kgl", book.Bytes());
  test::WriteFile(folder + "ci.kgl", test::Strip(2).Bytes());
  test::WriteFile(folder + "ci2.kgl", test::Strip(3).Bytes());
  // Each side differs, so a slot's width names its file; every side is a power of two.
  const std::pair<const char*, int> pictures[] = {
      {"mask4.jpg", 8},   {"back.jpg", 16},   {"table.jpg", 32},   {"white.jpg", 4},
      {"pointer.jpg", 2}, {"book_0.jpg", 64}, {"book_2.jpg", 128}, {"pages.jpg", 256}};
  for (const auto& [name, side] : pictures) {
    Bitmap b(side, 2 * side);
    // A uniform grey of 200 is later read back as opacity at slot 1.
    std::fill(b.Pixels.begin(), b.Pixels.end(), std::uint8_t{200});
    WriteJpeg(folder + name, b);
  }
}

class StartupResourcesTest : public test::GLTest {
 protected:
  void SetUp() override {
    test::GLTest::SetUp();
    WriteResources(dir_.Folder());
  }
  // The buffer passed in is the one GL must point at afterwards.
  void Run() { LoadStartupResources(renderer_, selectBuffer_); }

  test::TempDir dir_;
  test::RecordingHost host_;
  Program program_{host_, dir_.Folder()};
  tGLScene scene_{program_};
  Renderer renderer_{program_, scene_};
  std::array<std::uint32_t, kSelectBufferWords> selectBuffer_{};
  std::vector<std::string>& lines_ = host_.Logged;
};

TEST_F(StartupResourcesTest, FillsTheDocumentedSlotsAndLogsEachStep) {
  // Stale values, so the test can see that Run resets them.
  program_.LowFpsWarned = true;
  renderer_.FrameRate.PreviousFrameRate = 12;
  renderer_.Rotation.T = 0.7f;
  Run();
  EXPECT_TRUE(host_.Messages.empty());
  // Of the book's pictures only book_0.jpg is logged, although slots 501 to 503 are all filled.
  EXPECT_EQ(lines_, (std::vector<std::string>{
                        "Processing textures and models...", "Loading mask4.jpg",
                        "Loading back.jpg", "Loading table.jpg", "Loading white.jpg",
                        "Loading pointer.jpg", "Loading book_0.jpg", "Loading book.kgl",
                        "Loading book.kgl completed.", "Loading ci.kgl", "Loading ci2.kgl",
                        "..New Book..", "Setting default parameters", "Loading was completed."}));
  EXPECT_EQ(renderer_.Rotation.T, 0);  // the random rotation starts afresh
  EXPECT_EQ(renderer_.FrameRate.PreviousFrameRate, 0);
  EXPECT_FALSE(program_.LowFpsWarned);
  EXPECT_EQ(program_.Cover.QualityPasses, 8);  // the cover defaults are in
  EXPECT_EQ(host_.ProgressMax, 10);
  EXPECT_FALSE(host_.ProgressShown);
  EXPECT_FALSE(scene_.ProgressActive());

  // Texture slots, told apart by their picture's width.
  const std::map<int, int> widths = {{1, 8},  {12, 16}, {13, 32},  {14, 32},   {15, 4},
                                     {16, 2}, {18, 64}, {501, 64}, {502, 256}, {503, 128}};
  // Every slot not in the map must stay empty.
  for (int slot = 0; slot < kTextureSlotCount; ++slot) {
    const auto it = widths.find(slot);
    if (it == widths.end()) {
      EXPECT_EQ(scene_.Texture(slot), nullptr) << slot;
      continue;
    }
    ASSERT_NE(scene_.Texture(slot), nullptr) << slot;
    EXPECT_EQ(scene_.Texture(slot)->Texture.Width, it->second) << slot;
    EXPECT_EQ(scene_.Texture(slot)->Texture.Height, 2 * it->second) << slot;
  }
  // The conversions went to their slots: brightness as opacity, the fade and the ring.
  const auto alphaAtCentre = [&](int slot) {
    TKGLTextureObject& object = *scene_.Texture(slot);
    object.Bind();
    const int w = object.Texture.Width, h = object.Texture.Height;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The alpha byte of the pixel at row h / 2 - 1, column w / 2; for slot 14 (32 x 64) that is
    // (31 * 32 + 16) * 4 + 3 = 4035.
    return static_cast<int>(rgba[((h / 2 - 1) * static_cast<std::size_t>(w) + w / 2) * 4 + 3]);
  };
  // The grey of 200 becomes an alpha of about 200; the tolerance allows for JPEG's error.
  EXPECT_NEAR(alphaAtCentre(1), 200, 3);
  EXPECT_EQ(alphaAtCentre(12), 255);
  EXPECT_EQ(alphaAtCentre(13), 255);
  // The same table.jpg gives 255 in slot 13 but 127 in slot 14, so the two slots are converted
  // differently.
  EXPECT_EQ(alphaAtCentre(14), 127);

  // Models and their lists.
  const std::map<int, int> lists = {{0, 1}, {3, 3}, {4, 4}, {5, 5}, {2, 2}, {7, 7}, {8, 8}};
  for (int slot = 0; slot < kModelSlotCount; ++slot) {
    const tModel& model = scene_.Models[slot];
    const auto it = lists.find(slot);
    EXPECT_EQ(model.DisplayList, it == lists.end() ? -1 : it->second) << slot;
    EXPECT_EQ(model.FaceCount > 0, it != lists.end()) << slot;
    if (it != lists.end()) {
      EXPECT_TRUE(glIsList(it->second)) << slot;
    }
  }
  EXPECT_EQ(scene_.Models[0].FileName, dir_.Folder() + "book.kgl");
  // Slot 2 keeps the bare file name while slot 0 has the full path.
  EXPECT_EQ(scene_.Models[2].FileName, "book.kgl");
  // The book's three materials point at texture slots 501, 502 and 503.
  EXPECT_EQ(scene_.Models[0].MaterialSlot, 503);
  for (int m = 0; m < 3; ++m) EXPECT_EQ(scene_.Models[0].Materials[m].TextureSlot, 501 + m);
  // Lists 3, 4 and 5 hold the book's materials 0, 1 and 2 at scale 5; list 7 is at 5 / 60.
  EXPECT_EQ(DrawnTriangles(scene_, 3), (std::set<int>{0, 5}));
  EXPECT_EQ(DrawnTriangles(scene_, 4), (std::set<int>{10, 15}));
  EXPECT_EQ(DrawnTriangles(scene_, 5), (std::set<int>{20, 25}));
  // List 2 draws every triangle the three material lists draw between them.
  EXPECT_EQ(DrawnTriangles(scene_, 2), (std::set<int>{0, 5, 10, 15, 20, 25}));

  // The GL state the frames start from.
  GLint depthFunc = 0, stencilClear = -1, stencilMask = 0, twoSide = 0;
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
  glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &stencilClear);
  glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilMask);
  glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSide);
  EXPECT_EQ(depthFunc, GL_LEQUAL);
  EXPECT_EQ(stencilClear, 0);
  EXPECT_EQ(stencilMask, 1);
  EXPECT_EQ(twoSide, GL_TRUE);
  for (const GLenum cap : {GL_DEPTH_TEST, GL_LIGHTING, GL_LIGHT0, GL_COLOR_MATERIAL, GL_BLEND}) {
    EXPECT_TRUE(glIsEnabled(cap)) << cap;
  }
  EXPECT_EQ(GetFloats(GL_CURRENT_COLOR), (std::array<float, 4>{1, 1, 1, 0.5f}));
  EXPECT_EQ(GetFloats(GL_COLOR_CLEAR_VALUE), (std::array<float, 4>{0, 0, 0, 1}));
  EXPECT_EQ(GetFloats(GL_LIGHT_MODEL_AMBIENT), (std::array<float, 4>{0.2f, 0.2f, 0.2f, 1}));
  std::array<float, 4> light{};
  glGetLightfv(GL_LIGHT0, GL_POSITION, light.data());
  EXPECT_EQ(light, (std::array<float, 4>{0, 0, 10, 1}));
  glGetLightfv(GL_LIGHT0, GL_AMBIENT, light.data());
  EXPECT_EQ(light, (std::array<float, 4>{0.6f, 0.6f, 0.6f, 1}));
  glGetLightfv(GL_LIGHT0, GL_SPECULAR, light.data());
  EXPECT_EQ(light, (std::array<float, 4>{0, 0, 0, 1}));
  GLfloat shininess = 0;
  glGetMaterialfv(GL_BACK, GL_SHININESS, &shininess);
  EXPECT_EQ(shininess, 128);
  void* select = nullptr;
  glGetPointerv(GL_SELECTION_BUFFER_POINTER, &select);
  EXPECT_EQ(select, selectBuffer_.data());
  // Checked last, so an error from any step above is caught.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(StartupResourcesTest, MissingFilesAreReportedAndStartUpGoesOn) {
  std::filesystem::remove(dir_.Path() / "table.jpg");
  std::filesystem::remove(dir_.Path() / "white.jpg");
  std::filesystem::remove(dir_.Path() / "pages.jpg");
  std::filesystem::remove(dir_.Path() / "ci.kgl");
  Run();
  const std::string folder = dir_.Folder();
  // table.jpg is reported twice with its own text, once for each of its two slots; the other
  // missing pictures and the model each give one message.
  EXPECT_EQ(host_.Messages,
            (std::vector<std::string>{"Error during loading texture [2]. " + folder + "table.jpg",
                                      "Error during loading texture [2]. " + folder + "table.jpg",
                                      "Unable to load texture: " + folder + "white.jpg",
                                      "Unable to load texture: " + folder + "pages.jpg",
                                      "File does not exists: " + folder + "ci.kgl"}));
  EXPECT_EQ(lines_.back(), "Loading was completed.");
  // The slot still holds an object, with a width of 0.
  EXPECT_EQ(scene_.Texture(13)->Texture.Width, 0);
  EXPECT_EQ(scene_.Models[7].FaceCount, 0);
  // With ci.kgl gone, slot 7 has no faces but still gets its list number.
  EXPECT_EQ(scene_.Models[7].DisplayList, 7);  // an empty list
  EXPECT_EQ(scene_.Models[8].DisplayList, 8);
}

// The resources the build generates load without a single complaint.
class ShippedResourcesTest : public test::GLTest {};

TEST_F(ShippedResourcesTest, LoadIntoTheirSlotsWithoutAMessage) {
  test::TempDir dir;  // a copy, so the build folder gets no log file
  for (const char* name : kShippedFiles) {
    std::filesystem::copy_file(test::BuildFolder() + name, dir.Path() / name);
  }
  test::RecordingHost host;
  Program program(host, dir.Folder());
  tGLScene scene(program);
  Renderer renderer(program, scene);
  std::array<std::uint32_t, kSelectBufferWords> selectBuffer{};
  LoadStartupResources(renderer, selectBuffer);
  EXPECT_TRUE(host.Messages.empty()) << host.Messages.front();

  // A width above one pixel means each slot holds the loaded picture.
  for (const int slot : {1, 12, 13, 14, 15, 16, 18, 501, 502, 503}) {
    ASSERT_NE(scene.Texture(slot), nullptr) << slot;
    EXPECT_GT(scene.Texture(slot)->Texture.Width, 1) << slot;
  }
  // Their sides are powers of two already, so nothing was scaled.
  const std::pair<int, const char*> files[] = {{1, "mask4.jpg"},    {12, "back.jpg"},
                                               {13, "table.jpg"},   {15, "white.jpg"},
                                               {16, "pointer.jpg"}, {18, "book_0.jpg"}};
  for (const auto& [slot, name] : files) {
    const Bitmap picture = ReadJpeg(dir.Folder() + name);
    // Equal sizes show the picture went in unscaled.
    EXPECT_EQ(scene.Texture(slot)->Texture.Width, picture.Width) << name;
    EXPECT_EQ(scene.Texture(slot)->Texture.Height, picture.Height) << name;
  }
  const tModel& book = scene.Models[0];
  ASSERT_EQ(book.MaterialCount, 3);
  EXPECT_GT(book.TexCoordCount, 0);
  for (const int slot : {0, 2, 3, 4, 5, 7, 8}) EXPECT_GT(scene.Models[slot].FaceCount, 0) << slot;
  // The book's three lists and the two floor outlines draw something in view.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // A 20 x 20 view, 200 deep, centred on the origin, so the models fall inside it.
  glOrtho(-10, 10, -10, 10, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  for (const int slot : {3, 4, 5, 7, 8}) {
    // An empty capture would mean the list drew nothing inside the view.
    EXPECT_FALSE(test::CaptureFeedback([&] { scene.CallDisplayList(slot); }).empty()) << slot;
  }
}

}  // namespace
}  // namespace qe
