/*
 * Tests the KGL model format. ParseKgl decodes bytes into KglContents or returns an explanation.
 * tModel::LoadModel finds a file by name, reports failures through the host, and steps the loading
 * progress. Files come from KglFixture, built by Strip; its counts can be overridden or its bytes
 * cut to make malformed files. The tests check that a refused file leaves the model as it was,
 * that absent optional sections keep earlier values, and that oversized counts are refused without
 * reading the file's bulk, measured through /proc/self/io.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/loading_progress.h"
#include "engine/kgl_format.h"
#include "engine/model.h"
#include "kgl_fixture.h"
#include "support/test_support.h"

namespace qe {
namespace {

using test::KglFixture;
using test::Strip;

// Copies the bytes unchanged into the unsigned buffer ParseKgl takes.
std::vector<std::uint8_t> AsBytes(const std::string& s) {
  return std::vector<std::uint8_t>(s.begin(), s.end());
}

class KglModelTest : public ::testing::Test {
 protected:
  // Writes the file into the program folder and loads it by its name alone.
  void Load(tModel& model, const std::string& name, const std::string& bytes) {
    // The name has no folder, so LoadModel looks it up in dir_.Folder().
    test::WriteFile(dir_.Path() / name, bytes);
    model.LoadModel(name, dir_.Folder(), host_, progress_);
  }

  test::TempDir dir_;
  test::RecordingHost host_;
  // progress_ reports to host_, which is declared first and is therefore constructed before it.
  LoadingProgress progress_{host_};
};

TEST(KglFormat, DecodesEveryRecordFieldLittleEndian) {
  // Two triangles give six vertices and six texture coordinates, plus two materials of one
  // triangle each.
  KglFixture k = Strip(2, true, {1, 1});
  k.vertices[4] = {1.5f, -2.25f, 3e-3f, 0.5f, -0.5f, 1};
  k.faces[1].nx = -1;
  k.texCoords[5] = {0.75f, 0.125f, -3, 123456789};
  // A material name is stored in a 256-byte record whose first byte holds the length, so 255
  // characters is the longest name that fits.
  k.materials[1].PictureName = std::string(255, 'n');
  k.materials[1].TextureSlot = -42;
  KglContents c;
  // Parsing stops where the counts say, so the appended text is neither read nor a failure; the
  // empty string returned means success.
  const std::vector<std::uint8_t> bytes = AsBytes(k.Bytes() + "trailing bytes are not read");
  ASSERT_EQ(ParseKgl(bytes.data(), bytes.size(), c), "");

  ASSERT_EQ(c.Vertices.size(), 6u);
  EXPECT_EQ(c.Vertices[4].x, 1.5f);
  EXPECT_EQ(c.Vertices[4].y, -2.25f);
  EXPECT_EQ(c.Vertices[4].z, 3e-3f);
  EXPECT_EQ(c.Vertices[4].ny, -0.5f);
  ASSERT_EQ(c.Faces.size(), 2u);
  EXPECT_EQ(c.Faces[1].v[0], 3);
  EXPECT_EQ(c.Faces[1].v[2], 5);
  EXPECT_EQ(c.Faces[1].nx, -1);
  ASSERT_TRUE(c.HasTexCoords);
  EXPECT_EQ(c.FaceTexCoords[1].t[1], 4);
  EXPECT_EQ(c.TexCoords[5].u, 0.75f);
  EXPECT_EQ(c.TexCoords[5].Reserved1, -3);
  EXPECT_EQ(c.TexCoords[5].Reserved2, 123456789);
  ASSERT_TRUE(c.HasMaterials);
  EXPECT_EQ(c.Materials[0].PictureName, "pictures\\m0.jpg");
  EXPECT_EQ(c.Materials[1].PictureName, std::string(255, 'n'));
  EXPECT_EQ(c.Materials[1].FaceCount, 1);
  EXPECT_EQ(c.Materials[1].TextureSlot, -42);
}

TEST_F(KglModelTest, OptionalSectionsLeaveEarlierValuesWhenAbsent) {
  tModel model;
  Load(model, "full.kgl", Strip(3, true, {1, 2}).Bytes());
  ASSERT_TRUE(host_.Messages.empty());
  // Three triangles with three texture coordinates each give 9.
  ASSERT_EQ(model.TexCoordCount, 9);
  ASSERT_EQ(model.MaterialCount, 2);

  // The plain file has no texture or material sections, so the texture and material counts and
  // TexCoords keep the values from full.kgl, while faces and vertices take the new file's.
  Load(model, "plain.kgl", Strip(5).Bytes());
  EXPECT_TRUE(host_.Messages.empty());
  EXPECT_EQ(model.FaceCount, 5);
  EXPECT_EQ(model.VertexCount, 15);
  EXPECT_EQ(model.Faces.size(), 5u);
  EXPECT_EQ(model.FaceTexCoords.size(), 5u);
  EXPECT_EQ(model.TexCoordCount, 9);
  EXPECT_EQ(model.TexCoords.size(), 9u);
  EXPECT_EQ(model.MaterialCount, 2);
  EXPECT_EQ(model.FileName, "plain.kgl");

  Load(model, "textured.kgl", Strip(4, true).Bytes());
  // Four textured triangles give 12 coordinates, while MaterialCount stays at 2 from full.kgl
  // because this file lists no materials.
  EXPECT_EQ(model.TexCoordCount, 12);
  EXPECT_EQ(model.MaterialCount, 2);

  tModel fresh;
  Load(fresh, "plain.kgl", Strip(5).Bytes());
  EXPECT_EQ(fresh.TexCoordCount, 0);
  EXPECT_EQ(fresh.MaterialCount, 0);
  EXPECT_TRUE(fresh.TexCoords.empty());
  // A model that never loaded sections keeps its defaults: material slot 500 and display list -1.
  EXPECT_EQ(fresh.MaterialSlot, 500);
  EXPECT_EQ(fresh.DisplayList, -1);
}

TEST_F(KglModelTest, ExtensionDecidesWhetherTheFileIsRead) {
  const std::string bytes = Strip(2).Bytes();
  struct Case {
    const char* name;
    bool read;
  };
  // The extension is matched without regard to case and only the last one counts; other names are
  // skipped without a message but their name is still stored.
  for (const Case& c : {Case{"a.kgl", true}, Case{"b.Kgl", true}, Case{"c.KGL", true},
                        Case{"d.kgl.bak", false}, Case{"e.obj", false}, Case{"noext", false}}) {
    SCOPED_TRACE(c.name);
    tModel model;
    Load(model, c.name, bytes);
    EXPECT_EQ(model.FaceCount, c.read ? 2 : 0);
    EXPECT_EQ(model.FileName, c.name);  // recorded either way
  }
  EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(KglModelTest, NameWithAFolderIsUsedAsItIs) {
  test::TempDir other;
  test::WriteFile(other.Path() / "elsewhere.kgl", Strip(3).Bytes());
  test::WriteFile(dir_.Path() / "elsewhere.kgl", Strip(1).Bytes());
  tModel model;
  const std::string path = other.Folder() + "elsewhere.kgl";
  // A name that includes a folder is opened as given, so the 3-triangle file loads instead of the
  // 1-triangle copy in dir_.
  model.LoadModel(path, dir_.Folder(), host_, progress_);
  EXPECT_EQ(model.FaceCount, 3);
  EXPECT_EQ(model.FileName, path);

  tModel byName;
  byName.LoadModel("elsewhere.kgl", dir_.Folder(), host_, progress_);
  EXPECT_EQ(byName.FaceCount, 1);
  EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(KglModelTest, MissingFileIsReportedAndStillStepsTheProgress) {
  tModel model;
  Load(model, "old.kgl", Strip(2).Bytes());
  // Show turns on progress steps, so even the missing file counts one.
  progress_.Show(10, "");
  model.LoadModel("missing.kgl", dir_.Folder(), host_, progress_);
  ASSERT_EQ(host_.Messages.size(), 1u);
  EXPECT_EQ(host_.Messages[0], "File does not exists: " + dir_.Folder() + "missing.kgl");
  EXPECT_EQ(model.FileName, "old.kgl");
  EXPECT_EQ(model.FaceCount, 2);
  EXPECT_EQ(host_.ProgressSteps, 1);

  // A folder of that name is no file either.
  std::filesystem::create_directory(dir_.Path() / "folder.kgl");
  model.LoadModel("folder.kgl", dir_.Folder(), host_, progress_);
  ASSERT_EQ(host_.Messages.size(), 2u);
  EXPECT_EQ(host_.Messages[1], "File does not exists: " + dir_.Folder() + "folder.kgl");
  EXPECT_EQ(host_.ProgressSteps, 2);
}

TEST_F(KglModelTest, ProgressStepsOnlyWhileShowing) {
  tModel model;
  Load(model, "a.kgl", Strip(1).Bytes());
  EXPECT_EQ(host_.ProgressSteps, 0);
  progress_.Show(5, "splash.jpg");
  Load(model, "a.kgl", Strip(1).Bytes());
  // The malformed "bad" file still steps the progress, so the two loads while shown give 2, and
  // the loads before Show and after Hide give none.
  Load(model, "a.kgl", "bad");
  EXPECT_EQ(host_.ProgressSteps, 2);
  progress_.Hide();
  Load(model, "a.kgl", Strip(1).Bytes());
  EXPECT_EQ(host_.ProgressSteps, 2);
}

// Every malformed file is refused as a whole: the failure message, and the model as it was.
TEST_F(KglModelTest, MalformedFilesAreRefusedAndChangeNothing) {
  // cut keeps the first size bytes of the fixture's file; with changes a copy of the fixture and
  // writes that copy.
  const auto cut = [](const KglFixture& k, std::size_t size) { return k.Bytes().substr(0, size); };
  const auto with = [](KglFixture k, auto change) {
    change(k);
    return k.Bytes();
  };
  const KglFixture good = Strip(3, true, {1, 2});
  // Two 4-byte counts, then 9 vertices and 3 triangles at 24 bytes each: 8 + 216 + 72 = 296 bytes
  // end the geometry.
  const std::size_t geometryEnd = 8 + 9 * 24 + 3 * 24;

  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;  // part of the parser's explanation
  };
  // Says 1 vertex and 0 triangles, then stops, which leaves it 24 bytes short of the vertex the
  // count promises.
  std::string eightBytes;
  KglFixture::Int(eightBytes, 1);
  KglFixture::Int(eightBytes, 0);
  // Later cut points add the 4-byte texture count, 36 bytes of texture indices (3 triangles x 3)
  // and 144 bytes of coordinates (9 x 16), so the material count starts at geometryEnd + 184.
  // Material runs 1 and 2 must sum to 3.
  const Case cases[] = {
      {"empty file", "", "ends inside the vertex count"},
      {"only the vertex count", cut(good, 4), "ends inside the triangle count"},
      {"8 bytes with one vertex", eightBytes, "too short for 1 vertices"},
      {"negative vertex count", with(good, [](KglFixture& k) { k.vertexCount = -1; }),
       "negative vertex count"},
      {"negative triangle count", with(good, [](KglFixture& k) { k.faceCount = -3; }),
       "negative triangle count"},
      {"vertex count beyond the file",
       with(good, [](KglFixture& k) { k.vertexCount = 0x7FFFFFFF; }), "too short"},
      {"triangle count beyond the file",
       with(good, [](KglFixture& k) { k.faceCount = 0x10000000; }), "too short"},
      {"triangle block cut short", cut(good, geometryEnd - 1), "too short"},
      {"vertex index -1", with(good, [](KglFixture& k) { k.faces[1].v[2] = -1; }),
       "uses vertex -1"},
      {"vertex index past the end", with(good, [](KglFixture& k) { k.faces[2].v[0] = 9; }),
       "uses vertex 9 of 9"},
      {"cut inside the texture count", cut(good, geometryEnd + 2),
       "ends inside the texture coordinate count"},
      {"negative texture count", with(good, [](KglFixture& k) { k.texCoordCount = -1; }),
       "negative texture coordinate count"},
      {"texture count beyond the file",
       with(good, [](KglFixture& k) { k.texCoordCount = 1000000; }), "too short"},
      {"texture indices cut short", cut(good, geometryEnd + 4 + 20), "too short"},
      {"texture index past the end", with(good, [](KglFixture& k) { k.faceTexCoords[0].t[1] = 9; }),
       "uses texture coordinate 9 of 9"},
      {"negative texture index", with(good, [](KglFixture& k) { k.faceTexCoords[2].t[0] = -5; }),
       "uses texture coordinate -5"},
      {"cut inside the material count", cut(good, geometryEnd + 4 + 36 + 144 + 3),
       "ends inside the material count"},
      {"negative material count", with(good, [](KglFixture& k) { k.materialCount = -2; }),
       "negative material count"},
      {"material count beyond the file", with(good, [](KglFixture& k) { k.materialCount = 3; }),
       "too short for 3 materials"},
      {"material record cut short", cut(good, good.Bytes().size() - 1), "too short"},
      {"materials cover too few triangles",
       with(good, [](KglFixture& k) { k.materials[1].FaceCount = 1; }), "cover 2 triangles of 3"},
      {"materials cover too many triangles",
       with(good, [](KglFixture& k) { k.materials[0].FaceCount = 2; }), "cover 4 triangles of 3"},
      {"negative material run",
       with(good,
            [](KglFixture& k) {
              // The runs sum to 3, the triangle count, so only a check of each run's sign refuses
              // this file.
              k.materials[0].FaceCount = -1;
              k.materials[1].FaceCount = 4;
            }),
       "negative triangle count"},
  };

  tModel model;
  // The starting model, with 2 triangles and one material, differs from every case's file, so any
  // partly applied load would show.
  Load(model, "start.kgl", Strip(2, true, {2}).Bytes());
  ASSERT_TRUE(host_.Messages.empty());
  const tModel before = model;

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KglContents contents;
    const std::vector<std::uint8_t> bytes = AsBytes(c.bytes);
    // The parser's explanation only has to contain the case's reason.
    EXPECT_NE(ParseKgl(bytes.data(), bytes.size(), contents).find(c.reason), std::string::npos)
        << ParseKgl(bytes.data(), bytes.size(), contents);

    host_.Messages.clear();
    Load(model, "bad.kgl", c.bytes);
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(host_.Messages[0], "Can't load KGl file : " + dir_.Folder() + "bad.kgl");
    EXPECT_EQ(model.VertexCount, before.VertexCount);
    EXPECT_EQ(model.FaceCount, before.FaceCount);
    EXPECT_EQ(model.TexCoordCount, before.TexCoordCount);
    EXPECT_EQ(model.MaterialCount, before.MaterialCount);
    EXPECT_EQ(model.Vertices.size(), before.Vertices.size());
    EXPECT_EQ(model.Faces.size(), before.Faces.size());
    EXPECT_EQ(model.FaceTexCoords.size(), before.FaceTexCoords.size());
    EXPECT_EQ(model.TexCoords.size(), before.TexCoords.size());
    EXPECT_EQ(model.Materials.size(), before.Materials.size());
    // The name is still recorded, as for any file that exists.
    EXPECT_EQ(model.FileName, "bad.kgl");
  }

  // A fresh model refusing the 8-byte file keeps its vertex count at 0.
  tModel fresh;
  // The fresh model has nothing earlier to keep, and a VertexCount of 0 shows the header's count
  // of 1 was not applied.
  Load(fresh, "eight.kgl", eightBytes);
  EXPECT_EQ(fresh.VertexCount, 0);
}

// Bytes this process has read through read() and its kin so far.
std::uint64_t BytesReadSoFar() {
  // The rchar line counts bytes read through read-family calls; 0 is returned if it is absent.
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return 0;
}

TEST_F(KglModelTest, OnlyWhatTheCountsCanUseIsRead) {
  namespace fs = std::filesystem;
  const auto pad = [&](const std::string& name, const std::string& bytes) {
    test::WriteFile(dir_.Path() / name, bytes);
    // Extends the file to 1 << 30 bytes, a gigabyte of zeros after the model.
    fs::resize_file(dir_.Path() / name, std::uintmax_t{1} << 30);  // holes, not disk
  };
  // A sound model followed by a gigabyte: it loads, and the rest is never read.
  pad("padded.kgl", Strip(3, true, {1, 2}).Bytes());
  tModel model;
  const std::uint64_t before = BytesReadSoFar();
  // LoadModel returns an optional LoadFailure that is empty on success, so false means the file
  // loaded.
  EXPECT_FALSE(model.LoadModel("padded.kgl", dir_.Folder(), host_, progress_));
  // Fewer than 1 << 20 bytes read shows the padding was skipped.
  EXPECT_LT(BytesReadSoFar() - before, std::uint64_t{1} << 20);
  EXPECT_EQ(model.FaceCount, 3);
  EXPECT_EQ(model.MaterialCount, 2);

  // Counts asking for more than a model can be are refused before reading their records.
  KglFixture greedy = Strip(1);
  // 30000000 vertices x 24 bytes = 720000000 bytes, which is more than the 512 MB limit but less
  // than the padded 1 << 30 bytes, so the refusal comes from the limit and not from the file's
  // size.
  greedy.vertexCount = 30000000;  // 720 MB of vertices
  pad("greedy.kgl", greedy.Bytes());
  // A named pipe is refused as not being a regular file.
  mkfifo((dir_.Folder() + "pipe.kgl").c_str(), 0600);
  fs::create_directory(dir_.Path() / "folder.kgl");
  const struct {
    const char* name;
    const char* why;
  } cases[] = {
      {"greedy.kgl", "not a sound KGL model (its counts ask for more than 512 MB)"},
      {"pipe.kgl", "is not a regular file"},
      {"folder.kgl", "is a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tModel refused;
    const std::uint64_t start = BytesReadSoFar();
    const std::optional<LoadFailure> failure =
        refused.LoadModel(c.name, dir_.Folder(), host_, progress_);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Report, "Can't read " + dir_.Folder() + c.name + ": " + c.why);
    EXPECT_LT(BytesReadSoFar() - start, std::uint64_t{1} << 20);
    // A refused model keeps the vertex count it started with, 0.
    EXPECT_EQ(refused.VertexCount, 0);
  }
}

TEST_F(KglModelTest, SoundEdgeFilesAreAccepted) {
  struct Case {
    const char* what;
    KglFixture file;
    int faces, materials;
  };
  KglFixture noMaterialsListed = Strip(2, true);
  // Writes a material count of 0 with no records after it.
  noMaterialsListed.withMaterials = true;  // a material section that lists none
  // The runs 1, 0 and 2 sum to 3, and the empty run is accepted, giving 3 materials.
  KglFixture zeroRun = Strip(3, true, {1, 0, 2});
  // The default fixture writes only two zero counts, 8 bytes in all.
  KglFixture empty;
  const Case cases[] = {
      {"empty model", empty, 0, 0},
      {"material section with no materials", noMaterialsListed, 2, 0},
      {"a material with no triangles", zeroRun, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tModel model;
    Load(model, "ok.kgl", c.file.Bytes());
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(model.FaceCount, c.faces);
    EXPECT_EQ(model.MaterialCount, c.materials);
  }
}

}  // namespace
}  // namespace qe
