/*
 * Tests tGLScene::BuildDisplayList, which compiles a loaded model into a GL display list in plain,
 * one-material or materials mode, scaling positions. Models are written as .kgl files from Strip
 * fixtures of triangles, optional texture coordinates and material runs. GLRecorder captures each
 * glBegin/glEnd pair with its vertices, normals, texture coordinates and bound texture. In
 * materials mode each material's picture m<i>.jpg is loaded into a texture slot counted from the
 * model's MaterialSlot up to 1000, and only materials that have triangles get one. The last tests
 * cover empty models and deleting lists.
 */
#include "engine/display_list.h"

#include <gtest/gtest.h>

#include <set>

#include "app/program.h"
#include "codecs/jpeg.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "gl_test_support.h"
#include "kgl_fixture.h"
#include "support/test_support.h"

namespace qe {
namespace {

using test::Strip;

class DisplayListTest : public test::GLTest {
 protected:
  void Write(const std::filesystem::path& path, const test::KglFixture& k) {
    test::WriteFile(path, k.Bytes());
  }
  void Picture(const std::string& path, int side) { WriteJpeg(path, Bitmap(side, side)); }

  test::TempDir dir_;
  test::RecordingHost host_;
  Program program_{host_, dir_.Folder()};
  tGLScene scene_{program_};
};

TEST_F(DisplayListTest, OneMaterialModeEmitsOnlyThatRunAndEmptyPairsElsewhere) {
  Write(dir_.Path() / "two.kgl", Strip(30, true, {10, 20}));
  scene_.LoadModel(0, "two.kgl");
  test::GLRecorder rec;
  // The arguments are model index, list name, mode, material and scale; the list name is kept in
  // the model's DisplayList.
  scene_.BuildDisplayList(0, 9, kListOneMaterial, 1, 1.0);
  EXPECT_EQ(scene_.Models[0].DisplayList, 9);

  // Triangles of other materials still get a pair, just with no vertices, so the pair count always
  // equals the triangle count.
  ASSERT_EQ(rec.primitives.size(), 30u);  // one glBegin/glEnd pair per triangle
  for (int t = 0; t < 30; ++t) {
    SCOPED_TRACE(t);
    const test::RecordedPrimitive& p = rec.primitives[t];
    EXPECT_EQ(p.mode, static_cast<GLenum>(GL_TRIANGLES));
    if (t < 10) {
      EXPECT_TRUE(p.vertices.empty());
      continue;
    }
    ASSERT_EQ(p.vertices.size(), 3u);
    const float normals[3][3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    for (int c = 0; c < 3; ++c) {
      const test::RecordedVertex& v = p.vertices[c];
      EXPECT_EQ(v.x, t + (c == 1 ? 0.5f : 0.0f));
      EXPECT_EQ(v.y, c == 2 ? 3.0f : 1.0f);
      EXPECT_EQ(v.z, -t);
      EXPECT_TRUE(v.hadTexCoord);
      EXPECT_EQ(v.s, t / 100.0f);
      EXPECT_EQ(v.t, c / 10.0f);
      EXPECT_EQ(v.nx, normals[c][0]);
      EXPECT_EQ(v.ny, normals[c][1]);
      EXPECT_EQ(v.nz, normals[c][2]);
    }
  }

  std::set<int> expected;
  for (int t = 10; t < 30; ++t) expected.insert(t);
  EXPECT_EQ(DrawnTriangles(scene_, 0), expected);
}

TEST_F(DisplayListTest, MaterialRunsIncludingAnEmptyOne) {
  Write(dir_.Path() / "runs.kgl", Strip(6, true, {2, 0, 4}));
  struct Case {
    int material;
    std::set<int> drawn;
  };
  // Runs {2, 0, 4} give material 0 triangles 0 and 1, material 1 none, material 2 triangles 2 to
  // 5; material 3 is past the runs and draws nothing.
  const Case cases[] = {{0, {0, 1}}, {1, {}}, {2, {2, 3, 4, 5}}, {3, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    scene_.LoadModel(1, "runs.kgl");
    test::GLRecorder rec;
    scene_.BuildDisplayList(1, 11, kListOneMaterial, c.material, 1.0);
    EXPECT_EQ(rec.primitives.size(), 6u);
    EXPECT_EQ(DrawnTriangles(scene_, 1), c.drawn);
  }
}

TEST_F(DisplayListTest, ScaleMultipliesPositionsInDoubleAndKeepsNormals) {
  Write(dir_.Path() / "strip.kgl", Strip(4));
  scene_.LoadModel(0, "strip.kgl");
  // A coordinate whose product with 5 / 60 rounds differently when multiplied in single precision.
  scene_.Models[0].Vertices[0].x = 0.3f;
  for (const double scale : {0.5, 5.0 / 60, 2.0}) {
    SCOPED_TRACE(scale);
    test::GLRecorder rec;
    scene_.BuildDisplayList(0, 3, kListPlain, 0, scale);
    ASSERT_EQ(rec.primitives.size(), 4u);
    for (int t = 0; t < 4; ++t) {
      for (int c = 0; c < 3; ++c) {
        const TModelVertex& stored = scene_.Models[0].Vertices[3 * t + c];
        const test::RecordedVertex& v = rec.primitives[t].vertices[c];
        // The expected value is the stored float widened to double, multiplied by the scale, then
        // narrowed, which is the only order that passes for 0.3f times 5/60.
        EXPECT_EQ(v.x, static_cast<float>(static_cast<double>(stored.x) * scale));
        EXPECT_EQ(v.y, static_cast<float>(static_cast<double>(stored.y) * scale));
        EXPECT_EQ(v.z, static_cast<float>(static_cast<double>(stored.z) * scale));
        EXPECT_EQ(v.nx, stored.nx);
        EXPECT_EQ(v.ny, stored.ny);
        EXPECT_EQ(v.nz, stored.nz);
        EXPECT_FALSE(v.hadTexCoord);  // the plain mode gives no texture coordinates
      }
    }
  }
  EXPECT_EQ(static_cast<float>(0.3f * (5.0 / 60)), 0.025000000372529f);
  EXPECT_NE(0.3f * static_cast<float>(5.0 / 60), 0.025000000372529f);

  // The replay draws the halved triangles.
  scene_.Models[0].Vertices[0].x = 0;
  UsePixelProjection();
  // The offset of 10 pixels keeps the corners inside the viewport; it is subtracted again below.
  glTranslatef(10, 10, 0);
  scene_.BuildDisplayList(0, 3, kListPlain, 0, 0.5);
  const auto polygons = test::CaptureFeedback([&] { scene_.CallDisplayList(0); });
  ASSERT_EQ(polygons.size(), 4u);
  std::multiset<std::pair<float, float>> corners;
  for (const auto& polygon : polygons) {
    for (const auto& v : polygon) corners.insert({v[0] - 10, v[1] - 10});
  }
  std::multiset<std::pair<float, float>> expected;
  for (int t = 0; t < 4; ++t) {
    // Halving the strip's corners gives x at t*0.5 and t*0.5+0.25 and y at 0.5 or 1.5.
    expected.insert({t * 0.5f, 0.5f});
    expected.insert({t * 0.5f + 0.25f, 0.5f});
    expected.insert({t * 0.5f, 1.5f});
  }
  EXPECT_EQ(corners, expected);
}

TEST_F(DisplayListTest, MaterialsModeLoadsPicturesBesideTheModelAndBindsThemPerRun) {
  Write(dir_.Path() / "book.kgl", Strip(6, true, {2, 1, 3}));
  Picture(dir_.Folder() + "m0.jpg", 8);
  Picture(dir_.Folder() + "m1.jpg", 16);
  // The picture sizes 8, 16 and 32 tell which material's picture landed in which slot.
  Picture(dir_.Folder() + "m2.jpg", 32);
  scene_.LoadModel(0, "book.kgl");  // no folder: the pictures come from the program folder
  test::GLRecorder rec;
  scene_.BuildDisplayList(0, 1, kListMaterials, 0, 1.0);
  EXPECT_TRUE(host_.Messages.empty());
  const tModel& model = scene_.Models[0];
  // MaterialSlot ends on the last slot used: first+2 after three materials.
  EXPECT_EQ(model.MaterialSlot, kFirstMaterialSlot + 2);
  const int sides[] = {8, 16, 32};
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(model.Materials[m].TextureSlot, kFirstMaterialSlot + m);
    ASSERT_NE(scene_.Texture(kFirstMaterialSlot + m), nullptr);
    EXPECT_EQ(scene_.Texture(kFirstMaterialSlot + m)->Texture.Width, sides[m]);
  }
  // Pictures load before the list opens; inside it each run binds its picture between pairs.
  const int runOf[] = {0, 0, 1, 2, 2, 2};
  // The list's six pairs are the last six recorded.
  const auto lists = rec.primitives.end() - 6;
  for (int t = 0; t < 6; ++t) {
    EXPECT_EQ(lists[t].texture, scene_.Texture(kFirstMaterialSlot + runOf[t])->GLName) << t;
    for (const auto& v : lists[t].vertices) EXPECT_TRUE(v.hadTexCoord);
  }

  // Building again goes on after the last slot used.
  scene_.BuildDisplayList(0, 1, kListMaterials, 0, 1.0);
  EXPECT_EQ(scene_.Models[0].MaterialSlot, kFirstMaterialSlot + 5);
  // The model's slot count carries on from first+2, so the rebuild uses first+3 to first+5.
  EXPECT_EQ(scene_.Models[0].Materials[0].TextureSlot, kFirstMaterialSlot + 3);

  // A model named with its folder takes its pictures from that folder.
  test::TempDir other;
  Write(other.Path() / "book.kgl", Strip(6, true, {2, 1, 3}));
  Picture(other.Folder() + "m0.jpg", 64);
  Picture(other.Folder() + "m1.jpg", 64);
  // Model 4 counts its own slots from kFirstMaterialSlot, so its first picture (side 64) is the
  // one now found in that slot.
  scene_.LoadModel(4, other.Folder() + "book.kgl");
  scene_.BuildDisplayList(4, 4, kListMaterials, 0, 1.0);
  EXPECT_EQ(scene_.Texture(kFirstMaterialSlot)->Texture.Width, 64);
  EXPECT_EQ(host_.Messages,
            std::vector<std::string>{"Unable to load texture: " + other.Folder() + "m2.jpg"});
  // The missing picture still has its slot.
  ASSERT_NE(scene_.Texture(kFirstMaterialSlot + 2), nullptr);
  EXPECT_EQ(scene_.Models[4].Materials[2].TextureSlot, kFirstMaterialSlot + 2);
}

TEST_F(DisplayListTest, MaterialPicturesPastTheLastSlotAreRefused) {
  Write(dir_.Path() / "book.kgl", Strip(3, true, {1, 1, 1}));
  for (const char* name : {"m0.jpg", "m1.jpg", "m2.jpg"}) Picture(dir_.Folder() + name, 8);
  scene_.LoadModel(0, "book.kgl");
  // With the count at 998, materials 0 and 1 take 999 and 1000, and material 2 finds no slot left.
  scene_.Models[0].MaterialSlot = 998;
  test::GLRecorder rec;
  scene_.BuildDisplayList(0, 1, kListMaterials, 0, 1.0);
  ASSERT_EQ(host_.Messages.size(), 1u);
  EXPECT_EQ(host_.Messages[0], "Unable to load texture: " + dir_.Folder() +
                                   "m2.jpg (all texture slots up to 1000 are in use)");
  const tModel& model = scene_.Models[0];
  EXPECT_EQ(model.MaterialSlot, 1000);
  EXPECT_EQ(model.Materials[0].TextureSlot, 999);
  EXPECT_EQ(model.Materials[1].TextureSlot, 1000);
  // The refused material gets slot -1 and a message naming the 1000-slot limit.
  EXPECT_EQ(model.Materials[2].TextureSlot, -1);
  // The refused material's triangle is drawn with no texture, not the previous one.
  EXPECT_EQ(rec.primitives.back().texture, 0u);
  EXPECT_EQ(rec.primitives[rec.primitives.size() - 2].texture, scene_.Texture(1000)->GLName);
}

TEST_F(DisplayListTest, MaterialsWithoutTrianglesLoadNoPicture) {
  // Runs of 2, 0, 0 ... 0, 4: only the first and the last material are ever drawn.
  std::vector<int> runs(2000, 0);
  runs.front() = 2;
  runs.back() = 4;
  Write(dir_.Path() / "sparse.kgl", Strip(6, true, runs));
  Picture(dir_.Folder() + "m0.jpg", 8);
  Picture(dir_.Folder() + "m1999.jpg", 16);
  scene_.LoadModel(0, "sparse.kgl");
  test::GLRecorder rec;
  scene_.BuildDisplayList(0, 1, kListMaterials, 0, 1.0);
  // The empty materials name pictures that do not exist: not one message about them.
  EXPECT_TRUE(host_.Messages.empty());
  const tModel& model = scene_.Models[0];
  // Only materials 0 and 1999 have triangles, so only two slots are used and the empty materials
  // keep -1.
  EXPECT_EQ(model.MaterialSlot, kFirstMaterialSlot + 1);
  EXPECT_EQ(model.Materials.front().TextureSlot, kFirstMaterialSlot);
  EXPECT_EQ(model.Materials[1].TextureSlot, -1);
  EXPECT_EQ(model.Materials.back().TextureSlot, kFirstMaterialSlot + 1);
  EXPECT_EQ(scene_.Texture(kFirstMaterialSlot + 2), nullptr);
  const auto lists = rec.primitives.end() - 6;
  for (int t = 0; t < 6; ++t) {
    const int slot = kFirstMaterialSlot + (t < 2 ? 0 : 1);
    EXPECT_EQ(lists[t].texture, scene_.Texture(slot)->GLName) << t;
  }
}

TEST_F(DisplayListTest, ModelsWithoutTextureCoordinatesOrTrianglesStillCompile) {
  Write(dir_.Path() / "plain.kgl", Strip(2));
  scene_.LoadModel(0, "plain.kgl");
  for (const int mode : {kListPlain, kListMaterials, kListOneMaterial}) {
    test::GLRecorder rec;
    scene_.BuildDisplayList(0, 5, mode, 0, 1.0);
    ASSERT_EQ(rec.primitives.size(), 2u);
    // Without materials no triangle belongs to material 0.
    EXPECT_EQ(rec.primitives[0].vertices.size(), mode == kListOneMaterial ? 0u : 3u);
  }

  // A model that was never loaded compiles an empty list.
  test::GLRecorder rec;
  // Model 7 was never loaded, yet a list is still created under name 7 and stored in the model.
  scene_.BuildDisplayList(7, 7, kListMaterials, 0, 5.0);
  EXPECT_TRUE(rec.primitives.empty());
  EXPECT_EQ(scene_.Models[7].DisplayList, 7);
  EXPECT_TRUE(glIsList(7));
  EXPECT_TRUE(DrawnTriangles(scene_, 7).empty());
  EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(DisplayListTest, ListsAreDeletedWithTheModelOrTheScene) {
  Write(dir_.Path() / "a.kgl", Strip(2));
  auto scene = std::make_unique<tGLScene>(program_);
  scene->LoadModel(0, "a.kgl");
  scene->LoadModel(1, "a.kgl");
  scene->BuildDisplayList(0, 40, kListPlain, 0, 1.0);
  scene->BuildDisplayList(1, 41, kListPlain, 0, 1.0);
  ASSERT_TRUE(glIsList(40));
  DeleteDisplayList(scene->Models[0]);
  EXPECT_FALSE(glIsList(40));
  // DeleteDisplayList frees the GL list and sets DisplayList to -1, after which CallDisplayList
  // raises no GL error.
  EXPECT_EQ(scene->Models[0].DisplayList, -1);
  scene->CallDisplayList(0);  // nothing to call
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(glIsList(41));
  // Destroying the scene deletes the lists its models still hold.
  scene.reset();
  EXPECT_FALSE(glIsList(41));
}

}  // namespace
}  // namespace qe
