/*
 * Implements the GLTest fixture and the hooks behind GLRecorder. The six GL entry points are
 * defined here with C linkage, so the program's calls reach them first. Each one updates the
 * recorder in active, if there is one, and then forwards to the real function found through
 * dlsym(RTLD_NEXT). A recorder's constructor sets active and its destructor clears it, so the most
 * recently built recorder receives calls and destroying any recorder stops recording.
 */
#include "gl_test_support.h"

#include <dlfcn.h>

#include <algorithm>

namespace qe::test {

namespace {

// The recorder that intercepted calls update, or null when none is recording.
GLRecorder* active = nullptr;

template <typename F>
F Real(const char* name) {
  // RTLD_NEXT searches the objects loaded after this one, which skips these wrappers and finds the
  // GL library's own definition.
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void GLTest::SetUp() {
  ASSERT_NO_THROW(context_ = HeadlessContext::Create(kSize, kSize));
}

void GLTest::UsePixelProjection() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, kSize, 0, kSize, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

std::set<int> GLTest::DrawnTriangles(tGLScene& scene, int modelSlot) {
  UsePixelProjection();
  std::set<int> drawn;
  // Each captured polygon is reduced to its smallest x, rounded by adding 0.5 and truncating, so
  // corners at x 3.0, 3.5 and 3.0 give 3; the set drops duplicates.
  for (const auto& polygon : CaptureFeedback([&] { scene.CallDisplayList(modelSlot); })) {
    float x = polygon[0][0];
    for (const auto& v : polygon) x = std::min(x, v[0]);
    drawn.insert(static_cast<int>(x + 0.5f));
  }
  return drawn;
}

GLRecorder::GLRecorder() {
  // Starts from the texture already bound, so primitives begun before any glBindTexture still
  // carry the right name.
  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  bound = static_cast<GLuint>(name);
  active = this;
}

GLRecorder::~GLRecorder() {
  active = nullptr;
}

}  // namespace qe::test

// The program's own calls to these resolve here first; each is passed on to the GL library.
extern "C" {

void glBegin(GLenum mode) {
  // The static local resolves the real function once, on the first call.
  static auto real = qe::test::Real<void (*)(GLenum)>("glBegin");
  if (qe::test::GLRecorder* r = qe::test::active) {
    // open is reassigned right after each push_back, so a reallocation of primitives never leaves
    // it pointing at moved storage.
    r->primitives.push_back({mode, r->bound, {}});
    r->open = &r->primitives.back();
  }
  real(mode);
}

void glEnd() {
  static auto real = qe::test::Real<void (*)()>("glEnd");
  if (qe::test::GLRecorder* r = qe::test::active) r->open = nullptr;
  real();
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
  static auto real = qe::test::Real<void (*)(GLfloat, GLfloat, GLfloat)>("glVertex3f");
  // Vertices outside a glBegin/glEnd pair are not recorded. Each recorded vertex takes the latest
  // texture coordinate and normal, and the pending flag is cleared so the next vertex shows
  // whether it got a coordinate of its own.
  if (qe::test::GLRecorder* r = qe::test::active; r != nullptr && r->open != nullptr) {
    r->open->vertices.push_back({x, y, z, r->s, r->t, r->nx, r->ny, r->nz, r->texCoordPending});
    r->texCoordPending = false;
  }
  real(x, y, z);
}

void glTexCoord2f(GLfloat s, GLfloat t) {
  static auto real = qe::test::Real<void (*)(GLfloat, GLfloat)>("glTexCoord2f");
  if (qe::test::GLRecorder* r = qe::test::active) {
    r->s = s;
    r->t = t;
    r->texCoordPending = true;
  }
  real(s, t);
}

void glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
  static auto real = qe::test::Real<void (*)(GLfloat, GLfloat, GLfloat)>("glNormal3f");
  if (qe::test::GLRecorder* r = qe::test::active) {
    r->nx = x;
    r->ny = y;
    r->nz = z;
  }
  real(x, y, z);
}

void glBindTexture(GLenum target, GLuint name) {
  static auto real = qe::test::Real<void (*)(GLenum, GLuint)>("glBindTexture");
  // Only GL_TEXTURE_2D binds change the bound name or the list of binds.
  if (qe::test::GLRecorder* r = qe::test::active; r != nullptr && target == GL_TEXTURE_2D) {
    r->bound = name;
    r->binds.push_back(name);
  }
  real(target, name);
}

}  // extern "C"
