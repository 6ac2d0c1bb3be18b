#pragma once
// The scene object: model, texture and display-list tables, the light, mirrors of a few GL
// switches, the textured-primitive drawers and the loading progress display.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/light.h"
#include "engine/model.h"
#include "engine/slot_plan.h"
#include "engine/texture.h"

namespace qe {

struct Program;

class tGLScene {
 public:
  // Needs no GL context: the GL state the scene starts from is set by ApplyInitialGLState once a
  // context is current.
  explicit tGLScene(Program& program);
  // Deletes the display lists and textures on the context current at the time.
  ~tGLScene();
  tGLScene(const tGLScene&) = delete;
  tGLScene& operator=(const tGLScene&) = delete;

  // Depth test, smooth shading, 2D texturing, alpha blending, light 0 white at (0, 0, 2), lighting
  // off.
  void ApplyInitialGLState();

  // Loads a picture into a texture slot, replacing (and releasing) what the slot held. A name
  // without a folder is taken from the program folder. Failures show a message that ends with the
  // picture's path; the slot then holds an empty texture.
  void LoadTexture(int slot, const std::string& fileName);
  void LoadConvertedTexture(int slot, const std::string& fileName, int mode);
  // The texture object of a slot; null for an empty slot or one outside the table.
  TKGLTextureObject* Texture(int slot);
  // Binds the texture of a slot; an empty slot leaves the binding as it is.
  void BindTexture(int slot);
  void ReleaseTexture(int slot);

  // Model slot helpers; a slot outside the table does nothing.
  void LoadModel(int slot, const std::string& name);
  void BuildDisplayList(int modelSlot, int listName, int mode, int material, double scale);
  void CallDisplayList(int modelSlot);

  // The pictures and models whose load failed and that the scene still lacks (a slot loaded
  // again, or released, no longer counts), one per file, the earliest failure first.
  std::vector<LoadFailure> FailedLoads() const;
  // A picture that found no slot: reported to the host, and lacking for the rest of the run.
  void ReportUnplacedPicture(const LoadFailure& failure);

  void SetLightPosition(float x, float y, float z);
  void DrawQuad(float cx, float cy, float hw, float hh, float z);
  void DrawQuad4(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                 float z3, float x4, float y4, float z4);
  void DrawTriangle(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                    float z3);
  // Picture lit as if embossed by a height map: the darkened map, the inverted darkened map shifted
  // towards the light, then the picture multiplied in, on a 15 x 15 grid.
  void DrawEmbossedQuad(int pictureSlot, int bumpSlot, float cx, float cy, float w, float h,
                        float z, int invertedBumpSlot);
  void DrawCubeFace();
  void DrawCube();
  void SetTexturing(bool on);
  void SetSphereMap(bool on);
  void SetDepthWrite(bool on);
  // Codes 1..9 for the source and 1..8 for the destination; a code outside its table leaves the
  // blend function as it was.
  void SetBlendFunc(int srcCode, int dstCode);

  void ShowProgress(int max, const std::string& pictureFile);
  void HideProgress();
  void StepProgress(int n);
  bool ProgressActive() const;

  void SetLighting(bool on);
  void SetDepthTest(bool on);
  void ClearBuffers();

  Host& host();
  // The program folder, with a trailing '/'.
  const std::string& AppPath() const;

  bool BlendEnabled = true;
  bool LightingEnabled = false;
  bool DepthTestEnabled = true;
  TCGLight Light;
  std::array<tModel, kModelSlotCount> Models;
  std::array<std::unique_ptr<TKGLTextureObject>, kTextureSlotCount> Textures;
  int ClearMode = 0;          // 0 colour, depth and stencil; 1 colour and depth; 2 depth only
  float EmbossShift = 0.01f;  // how far the inverted relief moves towards the light

 private:
  void LoadIntoSlot(int slot, const std::string& fileName, int mode, const char* failurePrefix);
  struct RecordedFailure {
    int Order = 0;  // its place among all failures
    LoadFailure Failure;
  };
  // Reports the failure to the host and returns it with its place.
  RecordedFailure Report(const LoadFailure& failure);
  void EmbossStrips(const float* xs, const float* ys, float z, bool towardsLight);

  Program& program_;
  // The failed load that each slot holds.
  std::map<int, RecordedFailure> textureFailures_;
  std::map<int, RecordedFailure> modelFailures_;
  std::vector<RecordedFailure> unplacedFailures_;
  int failureCount_ = 0;
};

}  // namespace qe
