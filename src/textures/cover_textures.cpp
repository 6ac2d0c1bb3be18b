/*
 * Two workers for Program::Pictures. CoverTextures passes each job to the functions that also load
 * into the scene, while CoverFiles passes it to the file-only ones and skips item textures. Each
 * sets the pointer when built and clears it when destroyed, but only while it is still the one
 * set, so a worker that took over later stays in place.
 */
#include "textures/cover_textures.h"

#include "app/program.h"
#include "textures/load_item_texture.h"
#include "textures/main_pictures.h"
#include "textures/prepare_main_picture.h"

namespace qe {

CoverTextures::CoverTextures(Program& program, tGLScene& scene, PreparationHooks hooks)
    : program_(program), scene_(scene), hooks_(std::move(hooks)) {
  program_.Pictures = this;
}

CoverTextures::~CoverTextures() {
  if (program_.Pictures == this) program_.Pictures = nullptr;
}

void CoverTextures::LoadMainPicture(int n, const std::string& path) {
  qe::LoadMainPicture(program_, n, path);
}

void CoverTextures::PrepareMainPicture(int slot) {
  // The preparation reads its slot from the program's flags, so the slot is written there first.
  program_.Flags.TextureSlot = slot;
  qe::PrepareMainPicture(program_, scene_);
}

void CoverTextures::LoadItemTexture(int i) {
  // The hooks let an item preparation restart the frame-rate period, when the owner supplied one.
  qe::LoadItemTexture(program_, scene_, i, hooks_);
}

CoverFiles::CoverFiles(Program& program) : program_(program) {
  program_.Pictures = this;
}

CoverFiles::~CoverFiles() {
  if (program_.Pictures == this) program_.Pictures = nullptr;
}

void CoverFiles::LoadMainPicture(int n, const std::string& path) {
  qe::LoadMainPicture(program_, n, path);
}

void CoverFiles::PrepareMainPicture(int slot) {
  program_.Flags.TextureSlot = slot;
  PrepareMainPictureFile(program_);
}

}  // namespace qe
