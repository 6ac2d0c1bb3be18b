/*
 * Swaps main pictures given on the command line into a rendered scene without touching the cover's
 * own book folder. UseMainPictures makes a temporary program folder, points Program::AppPath at it
 * while it works, prepares each given picture there and reloads the items lit through the cover.
 * Both helper classes undo their change in their destructors, also when an exception leaves early.
 */
#include "cli/render_main_pictures.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "app/program.h"
#include "document/book_folder.h"
#include "engine/scene.h"
#include "textures/main_pictures.h"
#include "textures/prepare_main_picture.h"
#include "textures/texture_slots.h"

namespace qe {

namespace {

namespace fs = std::filesystem;

constexpr int kBumpMappingWithCover = 6;

// A program folder of its own under the system's temporary folder, with an empty books/,
// removed with everything in it at the end.
class TemporaryProgramFolder {
 public:
  TemporaryProgramFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "quirelle-render-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so pattern names the created folder
    // afterwards.
    if (ec || mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("Can't create a temporary folder in " + pattern);
    path_ = pattern + "/";
    if (!CreateFolder(path_ + "books"))
      throw std::runtime_error("Can't create folder " + path_ + "books");
  }
  ~TemporaryProgramFolder() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TemporaryProgramFolder(const TemporaryProgramFolder&) = delete;
  TemporaryProgramFolder& operator=(const TemporaryProgramFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Points the program at another program folder while it lives; the log stays where it is.
class ProgramFolderSwitch {
 public:
  ProgramFolderSwitch(Program& program, const std::string& folder)
      : program_(program), saved_(program.AppPath) {
    program_.AppPath = folder;
  }
  ~ProgramFolderSwitch() { program_.AppPath = saved_; }
  ProgramFolderSwitch(const ProgramFolderSwitch&) = delete;
  ProgramFolderSwitch& operator=(const ProgramFolderSwitch&) = delete;

 private:
  Program& program_;
  std::string saved_;
};

}  // namespace

bool UseMainPictures(Program& program, tGLScene& scene, const MainPictureFiles& files) {
  bool any = false;
  for (const std::string& file : files) any = any || !file.empty();
  // With nothing given, no temporary folder is made and the scene keeps the cover's textures.
  if (!any) return true;

  TemporaryProgramFolder temporary;
  // Declared after temporary so it is destroyed first: AppPath is restored before the folder it
  // points at is removed.
  ProgramFolderSwitch folderSwitch(program, temporary.Path());
  for (int n = 1; n <= kMainPictureCount; ++n) {
    const std::string& file = files[static_cast<std::size_t>(n - 1)];
    if (file.empty()) continue;
    // A picture that can't be chosen stops here; the pictures before it are already prepared into
    // the scene.
    if (!ChooseMainPicture(program, n, file)) return false;
    PrepareMainPicture(program, scene);
  }
  if (!files[0].empty()) {
    // AppPath is still the temporary folder here, so this names the newly prepared cover, not the
    // book's own.
    const std::string cover = MainPictureFile(BookFolder(program.AppPath, program.Cover), 1);
    for (int i = 0; i < program.Cover.ItemCount && i < kMaxItems; ++i) {
      if (program.Cover.Items[i].Method != kBumpMappingWithCover) continue;
      scene.ReleaseTexture(ItemSlot(i));
      scene.LoadTexture(ItemSlot(i), cover);
    }
  }
  return true;
}

}  // namespace qe
