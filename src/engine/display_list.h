#pragma once
// Compiling a model into a GL display list and replaying it.

namespace qe {

class tGLScene;
class tModel;

// Display list modes.
enum DisplayListMode : int {
  kListPlain = 0,        // normals and positions
  kListMaterials = 4,    // with texture coordinates; loads and binds each material's picture
  kListOneMaterial = 5,  // with texture coordinates; only the triangles of one material
};

// Compiles the model's triangles, one glBegin/glEnd pair each, positions multiplied by scale,
// under listName, and records it as the model's list. In the one-material mode the other
// triangles leave empty pairs. In the materials mode each material's picture (beside the model
// file) is loaded into the next texture slot from kFirstMaterialSlot on; past the last slot the
// picture is refused with a message. Another mode compiles as the plain one.
void BuildDisplayList(tGLScene& scene, tModel& model, int listName, int mode, int material,
                      double scale);
// Both do nothing for a model without a list; deleting forgets the list.
void DeleteDisplayList(tModel& model);
void CallDisplayList(const tModel& model);

}  // namespace qe
