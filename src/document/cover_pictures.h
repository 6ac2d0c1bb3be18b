#pragma once
// The picture work of new and opened covers: loading the main pictures into their picture
// controls and turning pictures into textures. Texture preparation attaches one to the program;
// without one these steps do not run. A failure is reported by throwing Error.

#include <string>

namespace qe {

class CoverPictures {
 public:
  virtual ~CoverPictures() = default;

  // Main picture n (1 Cover, 2 Root, 3 Background, 4 Table) from path into its picture control.
  virtual void LoadMainPicture(int n, const std::string& path) = 0;
  // Main picture slot (1 to 4) from its picture control into its texture and book folder file.
  virtual void PrepareMainPicture(int slot) = 0;
  // Item i's texture from <i>.jpg in the book folder.
  virtual void LoadItemTexture(int i) = 0;
};

}  // namespace qe
