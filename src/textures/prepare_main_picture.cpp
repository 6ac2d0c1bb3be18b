/*
 * Writes a main picture from Program::MainPictures into its book folder file and loads that file
 * into the scene. PrepareSlotFile does the file part for Flags.TextureSlot and makes the book
 * folder when needed. The public preparers set the flags only after every earlier step has
 * returned, so a throw leaves the flags as they were.
 */
#include "textures/prepare_main_picture.h"

#include "app/error.h"
#include "app/program.h"
#include "document/book_folder.h"
#include "textures/book_folder_prep.h"
#include "textures/main_picture_texture.h"
#include "textures/resize_texture_file.h"

namespace qe {

namespace {

std::string SaveMainPicture(Program& program, int n, const std::string& folder) {
  if (n < 1 || n > kMainPictureCount) throw Error("No main picture " + std::to_string(n));
  const std::string path = MainPictureFile(folder, n);
  // Whether HQTextureResizing is non-zero is passed to the save as a flag, and each line the save
  // reports goes to the program's event log.
  SaveTexturePicture(program.MainPictures[static_cast<std::size_t>(n - 1)], path,
                     program.Cover.HQTextureResizing != 0, "Saving to ",
                     [&program](const std::string& line) { program.LogEvent(line); });
  return path;
}

// The slot's picture into the book folder; returns its file.
std::string PrepareSlotFile(Program& program) {
  AnnouncePreparation(program);
  const int n = program.Flags.TextureSlot;
  if (n < 1 || n > kMainPictureCount) throw Error("No main picture " + std::to_string(n));
  return SaveMainPicture(program, n, EnsureBookFolder(program));
}

}  // namespace

std::string PrepareMainPictureIn(Program& program, tGLScene& scene, int n,
                                 const std::string& folder) {
  const std::string path = SaveMainPicture(program, n, folder);
  LoadMainPictureTexture(scene, n, path);
  return path;
}

void PrepareMainPicture(Program& program, tGLScene& scene) {
  const std::string path = PrepareSlotFile(program);
  // The file is written before any slot is released, so a failed write leaves the scene's textures
  // in place.
  LoadMainPictureTexture(scene, program.Flags.TextureSlot, path);
  program.Flags.TexturePath = path;
  program.Flags.TextureReloadRequest = false;
}

void PrepareMainPictureFile(Program& program) {
  program.Flags.TexturePath = PrepareSlotFile(program);
  program.Flags.TextureReloadRequest = false;
}

}  // namespace qe
