#include "engine/display_list.h"

#include <GL/gl.h>

#include <algorithm>

#include "app/host.h"
#include "engine/model.h"
#include "engine/program_path.h"
#include "engine/scene.h"

namespace qe {

namespace {

// Loads the material pictures into the texture slots after the model's last one. A material that
// covers no triangle is never drawn, so its picture is neither loaded nor given a slot.
void LoadMaterialPictures(tGLScene& scene, tModel& model) {
  const std::string folder = FolderPart(model.FileName);
  for (TModelMaterial& material : model.Materials) {
    if (material.FaceCount <= 0) {
      material.TextureSlot = -1;
      continue;
    }
    const std::string path = folder + FileNamePart(material.PictureName);
    const int slot = model.MaterialSlot + 1;
    if (slot < 0 || slot >= kTextureSlotCount) {
      const std::string file = ResolveInProgramFolder(scene.AppPath(), path);
      const std::string why =
          "all texture slots up to " + std::to_string(kTextureSlotCount - 1) + " are in use";
      scene.ReportUnplacedPicture({file, "Unable to load texture: " + file + " (" + why + ")",
                                   "Can't load " + file + ": " + why});
      material.TextureSlot = -1;
      continue;
    }
    model.MaterialSlot = slot;
    scene.LoadTexture(slot, path);
    material.TextureSlot = slot;
  }
}

// Walks the material runs in triangle order. A material with no triangles is passed over; when
// the runs end before the triangles do, the last material goes on.
class MaterialRuns {
 public:
  explicit MaterialRuns(const tModel& model) : model_(model) {}

  // Returns true when the triangle starts a new material.
  bool Next() {
    bool changed = false;
    const int count = static_cast<int>(model_.Materials.size());
    while (run_ == 0 && current_ + 1 < count) {
      ++current_;
      run_ = std::max(model_.Materials[current_].FaceCount, 0);
      changed = true;
    }
    if (run_ > 0) --run_;
    return changed;
  }
  int Current() const { return current_; }

 private:
  const tModel& model_;
  int current_ = -1;
  int run_ = 0;
};

}  // namespace

void BuildDisplayList(tGLScene& scene, tModel& model, int listName, int mode, int material,
                      double scale) {
  if (mode == kListMaterials) LoadMaterialPictures(scene, model);
  const bool textured = mode == kListMaterials || mode == kListOneMaterial;

  glNewList(static_cast<GLuint>(listName), GL_COMPILE);
  MaterialRuns runs(model);
  const std::size_t vertexCount = model.Vertices.size();
  const std::size_t faceCount =
      std::min(model.Faces.size(), static_cast<std::size_t>(std::max(model.FaceCount, 0)));
  for (std::size_t t = 0; t < faceCount; ++t) {
    if (textured) {
      const bool changed = runs.Next();
      if (mode == kListMaterials && changed) {
        // A material without a picture must not take the previous material's picture.
        TKGLTextureObject* texture = scene.Texture(model.Materials[runs.Current()].TextureSlot);
        texture != nullptr ? texture->Bind() : glBindTexture(GL_TEXTURE_2D, 0);
      }
      if (mode == kListOneMaterial && (runs.Current() < 0 || runs.Current() != material)) {
        glBegin(GL_TRIANGLES);
        glEnd();
        continue;
      }
    }
    const TModelFace& face = model.Faces[t];
    glBegin(GL_TRIANGLES);
    for (int corner = 0; corner < 3; ++corner) {
      const std::int32_t index = face.v[corner];
      if (index < 0 || static_cast<std::size_t>(index) >= vertexCount) continue;
      const TModelVertex& vertex = model.Vertices[static_cast<std::size_t>(index)];
      glNormal3f(vertex.nx, vertex.ny, vertex.nz);
      if (textured) {
        float u = 0, v = 0;
        if (t < model.FaceTexCoords.size()) {
          const std::int32_t k = model.FaceTexCoords[t].t[corner];
          if (k >= 0 && static_cast<std::size_t>(k) < model.TexCoords.size()) {
            u = model.TexCoords[static_cast<std::size_t>(k)].u;
            v = model.TexCoords[static_cast<std::size_t>(k)].v;
          }
        }
        glTexCoord2f(u, v);
      }
      glVertex3f(static_cast<float>(vertex.x * scale), static_cast<float>(vertex.y * scale),
                 static_cast<float>(vertex.z * scale));
    }
    glEnd();
  }
  glEndList();
  model.DisplayList = listName;
}

void DeleteDisplayList(tModel& model) {
  if (model.DisplayList == -1) return;
  glDeleteLists(static_cast<GLuint>(model.DisplayList), 1);
  model.DisplayList = -1;
}

void CallDisplayList(const tModel& model) {
  if (model.DisplayList != -1) glCallList(static_cast<GLuint>(model.DisplayList));
}

}  // namespace qe
