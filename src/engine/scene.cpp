/*
 * Owns the scene's texture and model slots, and the GL state around them, and wraps fixed-function
 * drawing. Each load checks its slot and reports any failure to the host. It then records the
 * failure with the next order number, under its slot, or in a list when the slot is invalid.
 * FailedLoads can then return failures in the order they happened, one per file. Starting a new
 * texture load, loading a model without failure, or releasing a texture drops that slot's recorded
 * failure. Lighting and depth-test switches are mirrored in flags, and the drawing helpers emit
 * immediate-mode quads, strips and a cube.
 */
#include "engine/scene.h"

#include <GL/gl.h>

#include <algorithm>
#include <exception>
#include <set>

#include "app/host.h"
#include "app/program.h"
#include "engine/display_list.h"
#include "engine/geometry.h"
#include "engine/program_path.h"

namespace qe {

namespace {

// Cells per side of the emboss grid, so it has 16 grid lines each way.
constexpr int kEmbossCells = 15;

bool ValidTextureSlot(int slot) {
  return slot >= 0 && slot < kTextureSlotCount;
}

bool ValidModelSlot(int slot) {
  return slot >= 0 && slot < kModelSlotCount;
}

}  // namespace

// The scene's one light is GL_LIGHT0.
tGLScene::tGLScene(Program& program) : Light(GL_LIGHT0), program_(program) {
  // What ApplyInitialGLState will give the GL, recorded now.
  Light.Diffuse = ColorRGBA(1, 1, 1, 1);
  Light.Position = PointXYZ(0, 0, 2);
}

tGLScene::~tGLScene() {
  for (tModel& model : Models) {
    // -1 marks a model with no display list.
    if (model.DisplayList != -1) DeleteDisplayList(model);
  }
}

void tGLScene::ApplyInitialGLState() {
  SetDepthTest(true);
  glEnable(GL_DEPTH_TEST);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_TEXTURE_2D);
  // The flag is kept alongside the GL state so later code can read it without querying the GL.
  BlendEnabled = true;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  LightingEnabled = false;
  Light.SetDiffuse(ColorRGBA(1, 1, 1, 1));
  Light.SetPosition(PointXYZ(0, 0, 2));
  Light.Enable();
  // Light.Enable switched GL_LIGHTING on, so it is switched off again to match LightingEnabled.
  // GL_LIGHT0 stays enabled, so a later SetLighting(true) lights the scene with it at once.
  glDisable(GL_LIGHTING);
}

void tGLScene::LoadTexture(int slot, const std::string& fileName) {
  LoadIntoSlot(slot, fileName, 0, "Unable to load texture: ");
}

void tGLScene::LoadConvertedTexture(int slot, const std::string& fileName, int mode) {
  // Mode 0 behaves like LoadTexture. Any other mode goes to LoadConvertedJPEG and changes only the
  // message prefix.
  LoadIntoSlot(slot, fileName, mode,
               mode == 0 ? "Unable to load texture: " : "Error during loading texture [2]. ");
}

void tGLScene::LoadIntoSlot(int slot, const std::string& fileName, int mode,
                            const char* failurePrefix) {
  const std::string path = ResolveInProgramFolder(AppPath(), fileName);
  // Every failure names its file, so the user knows which picture to fix.
  const std::string message = failurePrefix + path;
  // Even a bad slot number is reported and steps the progress, because every path through this
  // method steps it once.
  if (!ValidTextureSlot(slot)) {
    ReportUnplacedPicture(
        {path, message,
         "Can't load " + path + ": there is no texture slot " + std::to_string(slot)});
    StepProgress(1);
    return;
  }
  // A failure recorded earlier for this slot is cleared before the new attempt.
  textureFailures_.erase(slot);
  // The slot always gets a fresh object, replacing the previous one, even when the path is not a
  // JPEG and nothing is read into it.
  Textures[slot] = std::make_unique<TKGLTextureObject>();
  TKGLTextureObject& object = *Textures[slot];
  // This is a substring test on the upper-cased path, so ".jpg" anywhere in it, folders included,
  // selects the JPEG readers.
  if (UpperCase(path).find(".JPG") != std::string::npos) {
    try {
      if (mode == 0) {
        LoadJPEGTexture(object.Texture, path);
      } else {
        LoadConvertedJPEG(object.Texture, path, mode);
      }
    } catch (const std::exception& e) {
      // The picture is unreadable, or too large to hold: the slot keeps an empty texture.
      object.Texture = TCGTexture();
      // The picture readers name the file; what else fails (memory) does not.
      std::string report = e.what();
      if (report.find(path) == std::string::npos) report = "Can't read " + path + ": " + report;
      textureFailures_[slot] = Report({path, message, report});
    }
  }
  // Prepared even when empty or after a failed read, so the slot always ends up usable.
  object.Prepare();
  StepProgress(1);
}

tGLScene::RecordedFailure tGLScene::Report(const LoadFailure& failure) {
  host().LoadFailed(failure);
  // Each report takes the next order number, so FailedLoads can sort all of them by when they
  // happened.
  return {++failureCount_, failure};
}

void tGLScene::ReportUnplacedPicture(const LoadFailure& failure) {
  unplacedFailures_.push_back(Report(failure));
}

std::vector<LoadFailure> tGLScene::FailedLoads() const {
  std::vector<const RecordedFailure*> all;
  for (const auto& [slot, failure] : textureFailures_) all.push_back(&failure);
  for (const auto& [slot, failure] : modelFailures_) all.push_back(&failure);
  for (const RecordedFailure& failure : unplacedFailures_) all.push_back(&failure);
  // Sorted before the per-file filter, so the earliest failure for a file wins. For example, a
  // texture failing at order 2 and a model naming the same file at order 5 give only the order-2
  // entry.
  std::sort(all.begin(), all.end(),
            [](const RecordedFailure* a, const RecordedFailure* b) { return a->Order < b->Order; });
  std::vector<LoadFailure> failures;
  std::set<std::string> files;
  for (const RecordedFailure* failure : all) {
    if (files.insert(failure->Failure.File).second) failures.push_back(failure->Failure);
  }
  return failures;
}

Host& tGLScene::host() {
  return program_.host;
}

const std::string& tGLScene::AppPath() const {
  return program_.AppPath;
}

void tGLScene::ShowProgress(int max, const std::string& pictureFile) {
  program_.Progress.Show(max, pictureFile);
}

void tGLScene::HideProgress() {
  program_.Progress.Hide();
}

void tGLScene::StepProgress(int n) {
  program_.Progress.Step(n);
}

bool tGLScene::ProgressActive() const {
  return program_.Progress.Active();
}

TKGLTextureObject* tGLScene::Texture(int slot) {
  // Null both for an invalid slot and for a slot never loaded or already released.
  return ValidTextureSlot(slot) ? Textures[slot].get() : nullptr;
}

void tGLScene::BindTexture(int slot) {
  if (TKGLTextureObject* object = Texture(slot)) object->Bind();
}

void tGLScene::ReleaseTexture(int slot) {
  if (!ValidTextureSlot(slot)) return;
  Textures[slot].reset();
  textureFailures_.erase(slot);
}

void tGLScene::LoadModel(int slot, const std::string& name) {
  // An invalid model slot is ignored: nothing is reported and progress does not step.
  if (!ValidModelSlot(slot)) return;
  // The model reports to the host itself.
  const std::optional<LoadFailure> failure =
      Models[slot].LoadModel(name, AppPath(), host(), program_.Progress);
  // The failure gets an order number here without calling the host again, since tModel::LoadModel
  // has already reported it.
  if (failure)
    modelFailures_[slot] = {++failureCount_, *failure};
  else
    modelFailures_.erase(slot);
}

void tGLScene::BuildDisplayList(int modelSlot, int listName, int mode, int material, double scale) {
  if (ValidModelSlot(modelSlot)) {
    qe::BuildDisplayList(*this, Models[modelSlot], listName, mode, material, scale);
  }
}

void tGLScene::CallDisplayList(int modelSlot) {
  if (ValidModelSlot(modelSlot)) qe::CallDisplayList(Models[modelSlot]);
}

void tGLScene::SetLightPosition(float x, float y, float z) {
  // w = 1 makes the light positional. The stored Light.Position is kept in step because
  // EmbossStrips reads it.
  const GLfloat position[] = {x, y, z, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  Light.SetPosition(PointXYZ(x, y, z));
}

void tGLScene::DrawQuad(float cx, float cy, float hw, float hh, float z) {
  // Quad from centre and half extents, corners counter-clockwise from lower left, with the whole
  // texture stretched over it.
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex3f(cx - hw, cy - hh, z);
  glTexCoord2f(1, 0);
  glVertex3f(cx + hw, cy - hh, z);
  glTexCoord2f(1, 1);
  glVertex3f(cx + hw, cy + hh, z);
  glTexCoord2f(0, 1);
  glVertex3f(cx - hw, cy + hh, z);
  glEnd();
}

void tGLScene::DrawQuad4(float x1, float y1, float z1, float x2, float y2, float z2, float x3,
                         float y3, float z3, float x4, float y4, float z4) {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex3f(x1, y1, z1);
  glTexCoord2f(1, 0);
  glVertex3f(x2, y2, z2);
  glTexCoord2f(1, 1);
  glVertex3f(x3, y3, z3);
  glTexCoord2f(0, 1);
  glVertex3f(x4, y4, z4);
  glEnd();
}

void tGLScene::DrawTriangle(float x1, float y1, float z1, float x2, float y2, float z2, float x3,
                            float y3, float z3) {
  // A three-vertex strip draws exactly one triangle.
  glBegin(GL_TRIANGLE_STRIP);
  glTexCoord2f(0, 0);
  glVertex3f(x1, y1, z1);
  glTexCoord2f(1, 0);
  glVertex3f(x2, y2, z2);
  glTexCoord2f(1, 1);
  glVertex3f(x3, y3, z3);
  glEnd();
}

// Draws one strip per row of cells, giving the upper then the lower vertex of each column. Toward
// the light, each vertex's texture coordinates move by EmbossShift along the x and y parts of its
// unit direction to the light. For example, a light straight along +x shifts s by EmbossShift and
// leaves t as it is.
void tGLScene::EmbossStrips(const float* xs, const float* ys, float z, bool towardsLight) {
  // Read from the recorded Light, not from the GL.
  const TVector3f light{Light.Position[0], Light.Position[1], Light.Position[2]};
  for (int i = 0; i < kEmbossCells; ++i) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int j = 0; j <= kEmbossCells; ++j) {
      if (!towardsLight) glNormal3f(0, 0, 1);
      for (const int row : {i + 1, i}) {
        const float s = static_cast<float>(j) / kEmbossCells;
        const float t = static_cast<float>(row) / kEmbossCells;
        if (towardsLight) {
          TVector3f toLight;
          VectorSub(light, TVector3f{xs[j], ys[row], z}, toLight);
          VectorNormalize(toLight);
          VectorScale(toLight, EmbossShift, EmbossShift, EmbossShift);
          glTexCoord2f(s + toLight.x, t + toLight.y);
        } else {
          glTexCoord2f(s, t);
        }
        glVertex3f(xs[j], ys[row], z);
      }
    }
    glEnd();
  }
}

void tGLScene::DrawEmbossedQuad(int pictureSlot, int bumpSlot, float cx, float cy, float w, float h,
                                float z, int invertedBumpSlot) {
  float xs[kEmbossCells + 1];
  float ys[kEmbossCells + 1];
  const float stepX = w / kEmbossCells;
  const float stepY = h / kEmbossCells;
  // Grid lines run from cx - w/2 to cx + w/2, in w/15 steps, and likewise for y.
  for (int k = 0; k <= kEmbossCells; ++k) {
    xs[k] = cx + k * stepX - w / 2;
    ys[k] = cy + k * stepY - h / 2;
  }

  glEnable(GL_LIGHTING);
  glColor3f(1, 1, 1);
  glDisable(GL_BLEND);
  glDisable(GL_LIGHTING);

  // First pass: the bump texture drawn opaque, with blending off.
  BindTexture(bumpSlot);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex3f(cx - w / 2, cy - h / 2, z);
  glTexCoord2f(1, 0);
  glVertex3f(cx + w / 2, cy - h / 2, z);
  glTexCoord2f(1, 1);
  glVertex3f(cx + w / 2, cy + h / 2, z);
  glTexCoord2f(0, 1);
  glVertex3f(cx - w / 2, cy + h / 2, z);
  glEnd();

  glEnable(GL_BLEND);
  // Second pass adds the light-shifted inverted bump to it. GL_LEQUAL lets this pass at the same z
  // get through the depth test.
  glBlendFunc(GL_ONE, GL_ONE);
  glDepthFunc(GL_LEQUAL);
  BindTexture(invertedBumpSlot);
  EmbossStrips(xs, ys, z, true);

  // Destination times source, twice: the picture modulated by the relief.
  glEnable(GL_LIGHTING);
  glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
  BindTexture(pictureSlot);
  EmbossStrips(xs, ys, z, false);

  glDisable(GL_LIGHTING);
  // The default alpha blending and its flag are restored for later drawing.
  BlendEnabled = true;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// One face of a unit cube centred on the origin, lying at z = -0.5. Its texture axes are swapped
// compared with DrawQuad.
void tGLScene::DrawCubeFace() {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex3f(-0.5f, -0.5f, -0.5f);
  glTexCoord2f(0, 1);
  glVertex3f(0.5f, -0.5f, -0.5f);
  glTexCoord2f(1, 1);
  glVertex3f(0.5f, 0.5f, -0.5f);
  glTexCoord2f(1, 0);
  glVertex3f(-0.5f, 0.5f, -0.5f);
  glEnd();
}

void tGLScene::DrawCube() {
  // The rotations build up in the current matrix and are not undone, so the matrix is left changed
  // after the call.
  DrawCubeFace();
  glRotatef(90, 0, 1, 0);
  DrawCubeFace();
  glRotatef(90, 0, 1, 0);
  DrawCubeFace();
  glRotatef(90, 0, 1, 0);
  glRotatef(180, 0, 0, 1);
  DrawCubeFace();
  glRotatef(90, 0, 1, 0);
  glRotatef(90, 1, 0, 0);
  glRotatef(-270, 0, 0, 1);
  DrawCubeFace();
  glRotatef(180, 1, 0, 0);
  DrawCubeFace();
}

void tGLScene::SetTexturing(bool on) {
  on ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
}

void tGLScene::SetSphereMap(bool on) {
  // Sphere-map generation replaces the given s and t coordinates while it is on.
  if (on) {
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
  } else {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
  }
}

void tGLScene::SetDepthWrite(bool on) {
  glDepthMask(on ? GL_TRUE : GL_FALSE);
}

void tGLScene::SetBlendFunc(int srcCode, int dstCode) {
  static constexpr GLenum kSource[] = {GL_ZERO,
                                       GL_ONE,
                                       GL_DST_COLOR,
                                       GL_ONE_MINUS_DST_COLOR,
                                       GL_SRC_ALPHA_SATURATE,
                                       GL_SRC_ALPHA,
                                       GL_ONE_MINUS_SRC_ALPHA,
                                       GL_DST_ALPHA,
                                       GL_ONE_MINUS_DST_ALPHA};
  static constexpr GLenum kDestination[] = {GL_ZERO,      GL_ONE,
                                            GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                            GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                            GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
  constexpr int kSourceCodes = sizeof kSource / sizeof kSource[0];
  constexpr int kDestinationCodes = sizeof kDestination / sizeof kDestination[0];
  // Codes are 1-based indices into the tables, and any code out of range is ignored. For example,
  // srcCode 6 and dstCode 6 give GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA, the usual alpha
  // blending.
  if (srcCode < 1 || srcCode > kSourceCodes || dstCode < 1 || dstCode > kDestinationCodes) return;
  glBlendFunc(kSource[srcCode - 1], kDestination[dstCode - 1]);
}

void tGLScene::SetLighting(bool on) {
  on ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
  LightingEnabled = on;
}

void tGLScene::SetDepthTest(bool on) {
  on ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  DepthTestEnabled = on;
}

void tGLScene::ClearBuffers() {
  // ClearMode 0 also clears stencil, 1 clears colour and depth, 2 clears depth only, and any other
  // value clears nothing.
  switch (ClearMode) {
    case 0:
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    case 1:
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case 2:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    default:
      break;
  }
}

}  // namespace qe
