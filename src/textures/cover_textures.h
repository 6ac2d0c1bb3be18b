#pragma once
// The picture work of new and opened covers done for real: main pictures decoded into the
// program, prepared into the book folder and the scene's slots, item textures loaded.

#include "document/cover_pictures.h"
#include "textures/preparation_hooks.h"

namespace qe {

struct Program;
class tGLScene;

// Attaches itself as the program's picture work (Program::Pictures) for its lifetime.
class CoverTextures : public CoverPictures {
 public:
  CoverTextures(Program& program, tGLScene& scene, PreparationHooks hooks = {});
  ~CoverTextures() override;
  CoverTextures(const CoverTextures&) = delete;
  CoverTextures& operator=(const CoverTextures&) = delete;

  void LoadMainPicture(int n, const std::string& path) override;
  void PrepareMainPicture(int slot) override;
  void LoadItemTexture(int i) override;

 private:
  Program& program_;
  tGLScene& scene_;
  PreparationHooks hooks_;
};

// The same work without a scene: the pictures are decoded and their files written, and no
// texture is loaded, for covers made and never drawn.
class CoverFiles : public CoverPictures {
 public:
  explicit CoverFiles(Program& program);
  ~CoverFiles() override;
  CoverFiles(const CoverFiles&) = delete;
  CoverFiles& operator=(const CoverFiles&) = delete;

  void LoadMainPicture(int n, const std::string& path) override;
  void PrepareMainPicture(int slot) override;
  void LoadItemTexture(int) override {}

 private:
  Program& program_;
};

}  // namespace qe
