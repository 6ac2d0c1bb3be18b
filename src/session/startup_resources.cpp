/*
 * Brings a freshly current GL context to the program's start state and fills the scene.
 * LoadStartupResources first applies the scene's own initial state, then the fixed depth, lighting
 * and blend settings. After that come the default textures, then the book and floor models with
 * their display lists, then the light and material values, the selection buffer and the cover
 * defaults. Log lines follow each file as it loads, and the progress display is hidden again at
 * the end.
 */
#include "session/startup_resources.h"

#include <GL/gl.h>

#include "app/program.h"
#include "document/cover_defaults.h"
#include "engine/display_list.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "engine/texture_conversion.h"
#include "render/renderer.h"

namespace qe {

namespace {

void SetStartGLState() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  // Only the blend function is chosen here; blending itself is not switched on.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Two-sided lighting lights back faces as well as front faces.
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  glColor4f(1, 1, 1, 0.5f);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glClearColor(0, 0, 0, 1);
  glShadeModel(GL_SMOOTH);
}

void LoadDefaultTextures(Program& program, tGLScene& scene) {
  scene.LoadConvertedTexture(kShadowMaskSlot, "mask4.jpg", kConvertIntensityAlpha);
  program.LogEvent("Loading mask4.jpg");
  scene.LoadTexture(kBackgroundSlot, "back.jpg");
  program.LogEvent("Loading back.jpg");
  scene.LoadConvertedTexture(kLowerTableSlot, "table.jpg", kConvertRadialFade);
  program.LogEvent("Loading table.jpg");
  // The same table.jpg a second time, converted into a ring for the upper table; this load writes
  // no log line of its own.
  scene.LoadConvertedTexture(kUpperTableSlot, "table.jpg", kConvertRing);
  scene.LoadTexture(kWhiteSlot, "white.jpg");
  program.LogEvent("Loading white.jpg");
  scene.LoadConvertedTexture(kPointerSlot, "pointer.jpg", kConvertIntensityAlpha);
  program.LogEvent("Loading pointer.jpg");
  scene.LoadTexture(kCoverCopySlot, "book_0.jpg");
  program.LogEvent("Loading book_0.jpg");
}

void LoadDefaultModels(Program& program, tGLScene& scene) {
  const std::string book = program.AppPath + "book.kgl";
  scene.LoadModel(kBookModel, book);
  program.LogEvent("Loading book.kgl");
  // The whole book with all its materials goes into one list.
  scene.BuildDisplayList(kBookModel, kBookList, kListMaterials, 0, 5.0);
  // The book's three materials, drawn one by one with their own pictures.
  for (int material = 0; material < kBookPartCount; ++material) {
    // Each material's list is built from its own fresh load of the same file, keeping only that
    // material's faces.
    scene.LoadModel(BookPartModel(material), book);
    scene.BuildDisplayList(BookPartModel(material), BookPartList(material), kListOneMaterial,
                           material, 5.0);
  }
  // A third load of the book, built plain, without materials.
  scene.LoadModel(kPlainBookModel, "book.kgl");
  scene.BuildDisplayList(kPlainBookModel, kPlainBookList, kListPlain, 0, 5.0);
  program.LogEvent("Loading book.kgl completed.");
  scene.LoadModel(kFloorModel, "ci.kgl");
  program.LogEvent("Loading ci.kgl");
  scene.BuildDisplayList(kFloorModel, kFloorList, kListPlain, 0, 5.0 / 60);
  scene.LoadModel(kFloorV2Model, "ci2.kgl");
  program.LogEvent("Loading ci2.kgl");
  scene.BuildDisplayList(kFloorV2Model, kFloorV2List, kListPlain, 0, 5.0 / 80);
}

void SetStartLightAndMaterial() {
  const GLfloat white[] = {1, 1, 1, 1};
  const GLfloat black[] = {0, 0, 0, 1};
  const GLfloat modelAmbient[] = {0.2f, 0.2f, 0.2f, 1};
  // A w of 1 makes LIGHT0 a point light at that position rather than a directional one.
  const GLfloat lightPosition[] = {0, 0, 10, 1};
  const GLfloat lightAmbient[] = {0.6f, 0.6f, 0.6f, 1};
  // With colour material on, GL's default tracking lets the current colour keep driving ambient
  // and diffuse. A black specular leaves no highlight whatever the shininess.
  glEnable(GL_COLOR_MATERIAL);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, modelAmbient);
  glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
  glLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightfv(GL_LIGHT0, GL_SPECULAR, black);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 128);
}

}  // namespace

void LoadStartupResources(Renderer& renderer,
                          std::span<std::uint32_t, kSelectBufferWords> selectBuffer) {
  Program& program = renderer.program;
  tGLScene& scene = renderer.scene;
  program.LogEvent("Processing textures and models...");
  scene.ShowProgress(10, "");
  // The scene was made before any context existed; its own start state goes in first.
  scene.ApplyInitialGLState();
  SetStartGLState();
  LoadDefaultTextures(program, scene);
  LoadDefaultModels(program, scene);
  // The stencil clears to 0, and only its lowest bit can be written.
  glClearStencil(0);
  glStencilMask(1);
  // Drawn from renderer.Random, which FinishStartup seeded just before, so one seed gives one
  // start rotation.
  renderer.Rotation = RandomRotation::Start(renderer.Random);
  SetStartLightAndMaterial();
  // GL keeps this pointer for picking, so the buffer has to live as long as the context uses it;
  // in a Session it is a member array.
  glSelectBuffer(kSelectBufferWords, selectBuffer.data());
  ResetCoverDefaults(program);
  // Clears the warned flag and the previous frame rate, so the run starts without any frame-rate
  // history.
  program.LowFpsWarned = false;
  renderer.FrameRate.PreviousFrameRate = 0;
  program.LogEvent("Loading was completed.");
  scene.HideProgress();
}

}  // namespace qe
