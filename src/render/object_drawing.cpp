#include "render/object_drawing.h"

#include <GL/gl.h>

#include "app/program.h"
#include "document/cover_codes.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "render/cut_planes.h"
#include "render/item_blend.h"
#include "render/item_transform.h"
#include "render/renderer.h"
#include "render/selection_handles.h"

namespace qe {

namespace {

constexpr int kBox = int(ObjectKind::Box);
constexpr int kBook = int(ObjectKind::Book);
constexpr GLuint kShellName = 40;

void BindBookMaterial(tGLScene& scene, int material) {
  const tModel& book = scene.Models[kBookModel];
  if (material < static_cast<int>(book.Materials.size())) {
    scene.BindTexture(book.Materials[static_cast<std::size_t>(material)].TextureSlot);
  }
}

void DrawObject(Renderer& renderer, int kind) {
  tGLScene& scene = renderer.scene;
  glPushMatrix();
  glRotatef(90, 0, 1, 0);
  glRotatef(90, 1, 0, 0);
  if (kind == kBox) {
    // The box is drawn unlit: its picture shows as it is.
    scene.SetLighting(false);
    scene.BindTexture(kCoverCopySlot);
    glScalef(1, 4, 5);
    scene.DrawCube();
    scene.SetLighting(renderer.Settings.Light);
  } else if (kind == kBook) {
    for (int p = 0; p < kBookPartCount; ++p) {
      BindBookMaterial(scene, p);
      scene.CallDisplayList(BookPartModel(p));
    }
  }
  glPopMatrix();
}

bool HasPicture(tGLScene& scene, int item) {
  return scene.Texture(ItemSlot(item)) != nullptr;
}

void DrawItem(Renderer& renderer, int i) {
  tGLScene& scene = renderer.scene;
  const tCoverItem& item = renderer.program.Cover.Items[i];
  scene.BindTexture(ItemSlot(i));
  if (const auto codes = ItemBlendCodes(item.AlphaMode))
    scene.SetBlendFunc(codes->first, codes->second);

  glPushMatrix();
  ItemTransform(renderer, i, false);
  if (renderer.program.Tool == ToolMode::Select && renderer.Pass.LoadItemNames) {
    glLoadName(static_cast<GLuint>(i + 1));
  }
  glColor4f(1, 1, 1, 1);
  const bool frontOrBack = IsFrontOrBack(item.Face);
  if (IsFace(item.Face)) {
    // Embossed only with the methods whose relief maps the loader made; any other value, even
    // one past the method list, is a plain picture.
    if (MethodUsesRelief(item.Method)) {
      glRotatef(180, 0, 1, 0);
      const float w = frontOrBack ? 2 * item.Width : -2 * item.Width;
      scene.DrawEmbossedQuad(ItemSlot(i), ItemReliefSlot(i), 0, 0, w, 2 * item.Height, 0,
                             ItemInvertedReliefSlot(i));
    } else {
      // The method's effect is already in the picture's alpha.
      const float hw = frontOrBack ? -item.Width : item.Width;
      scene.DrawQuad(0, 0, hw, item.Height, 0);
    }
  }
  glPopMatrix();
}

int DrawnItemCount(const tCover& cover) {
  if (cover.ItemCount < 0) return 0;
  return cover.ItemCount < kMaxItems ? cover.ItemCount : kMaxItems;
}

void DrawChromeShell(Renderer& renderer, int kind) {
  tGLScene& scene = renderer.scene;
  if (renderer.Pass.LoadItemNames) glLoadName(kShellName);
  glPushMatrix();
  glRotatef(90, 0, 1, 0);
  glRotatef(90, 1, 0, 0);
  glScalef(1.01f, 1.01f, 1.01f);
  scene.SetSphereMap(true);
  scene.SetBlendFunc(6, 6);
  glColor4f(1, 1, 1, 0.2f);
  scene.BindTexture(kBackgroundSlot);
  if (kind == kBox) {
    glScalef(1, 4, 5);
    scene.DrawCube();
  } else {
    // The two outer parts only: the boards and the spine, not the page block.
    scene.CallDisplayList(BookPartModel(0));
    scene.CallDisplayList(BookPartModel(2));
  }
  scene.SetSphereMap(false);
  glPopMatrix();
  glColor4f(1, 1, 1, 1);
}

void DrawHandles(Renderer& renderer, int count) {
  for (int i = 0; i < count; ++i) {
    if (!HasPicture(renderer.scene, i)) continue;
    glPushMatrix();
    ItemTransform(renderer, i, false);
    DisableCutPlanes();
    if (renderer.program.Tool != ToolMode::Camera && i == renderer.program.SelectedItem) {
      DrawSelection(renderer, i);
    }
    glPopMatrix();
  }
}

}  // namespace

void DrawObjectAndItems(Renderer& renderer) {
  tGLScene& scene = renderer.scene;
  const tCover& cover = renderer.program.Cover;
  const int kind = cover.ObjectKind;
  DisableCutPlanes();
  // A kind this program cannot make shows no object: only the table and the background.
  if (kind == kBox || kind == kBook) {
    DrawObject(renderer, kind);

    scene.EmbossShift = 0.01f;
    // Items write no depth, so among themselves the list order decides what lies on top.
    scene.SetDepthWrite(false);
    glEnable(GL_BLEND);
    scene.BlendEnabled = true;
    const int count = DrawnItemCount(cover);
    for (int i = 0; i < count; ++i) {
      if (HasPicture(scene, i)) DrawItem(renderer, i);
    }
    DisableCutPlanes();

    if (cover.Chrome) DrawChromeShell(renderer, kind);
    if (!renderer.Pass.ReflectionPass) DrawHandles(renderer, count);
  }
  scene.SetBlendFunc(6, 6);
  scene.SetDepthWrite(true);
}

}  // namespace qe
