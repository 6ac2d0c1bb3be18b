#pragma once
// Helpers for tests that draw: a fresh headless context per test, a recorder of the immediate-mode
// calls the code under test makes, and GL feedback capture of what a replay really emits.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/egl_context.h"
#include "engine/scene.h"
#include "support/gl_feedback.h"

namespace qe::test {

class GLTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;
  void SetUp() override;
  // Orthographic projection where window x and y equal object x and y, and depth is
  // (1 - z / 100) / 2.
  void UsePixelProjection();
  // The x of the leftmost corner of each triangle that a model's display list really draws,
  // under the pixel projection.
  std::set<int> DrawnTriangles(tGLScene& scene, int modelSlot);

  std::unique_ptr<HeadlessContext> context_;
};

struct RecordedVertex {
  float x, y, z;
  float s, t;        // texture coordinate current at the vertex
  float nx, ny, nz;  // normal current at the vertex
  bool hadTexCoord;  // a texture coordinate was given since the last vertex
};

struct RecordedPrimitive {
  GLenum mode;
  GLuint texture;  // 2D texture bound at glBegin
  std::vector<RecordedVertex> vertices;
};

// While one exists, glBegin, glEnd, glVertex3f, glTexCoord2f, glNormal3f and glBindTexture calls
// made anywhere in the program are recorded (and still reach the GL).
class GLRecorder {
 public:
  GLRecorder();
  ~GLRecorder();
  GLRecorder(const GLRecorder&) = delete;
  GLRecorder& operator=(const GLRecorder&) = delete;

  std::vector<RecordedPrimitive> primitives;
  std::vector<GLuint> binds;  // every glBindTexture name, in order

  // Internal state of the recording.
  RecordedPrimitive* open = nullptr;
  float s = 0, t = 0, nx = 0, ny = 0, nz = 1;
  bool texCoordPending = false;
  GLuint bound = 0;
};

}  // namespace qe::test
