// Writes the resource files the program ships with (models, pictures, configuration) and its
// empty working folders into the folder named on the command line.

#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "app/shipped_resources.h"
#include "book_model.h"
#include "codecs/file_io.h"
#include "codecs/jpeg.h"
#include "config_text.h"
#include "cover_pictures.h"
#include "floor_model.h"
#include "marker_pictures.h"
#include "scene_pictures.h"

namespace {

using namespace qe::resgen;

// The floor outlines are compiled at 1/12 and 1/16 of the object's scale. In table units the
// first is a disc of radius 7, where the upper table layer turns opaque; the second is drawn at
// half size, a disc of radius 5.5 that holds the whole shadow and the visible part of the
// half-size lower table layer.
constexpr float kFloorRadius = 7.0f * 60 / 5;
constexpr float kFloorV2Radius = 11.0f * 80 / 5;
constexpr int kFloorSegments = 96;

void WriteText(const std::string& path, const std::string& bytes) {
  const std::string error = qe::WriteFileAtomically(path, bytes.data(), bytes.size());
  if (!error.empty()) throw std::runtime_error("Can't write " + path + ": " + error);
}

using Maker = std::function<void(const std::string& path)>;

Maker Text(std::function<std::string()> make) {
  return [make](const std::string& path) { WriteText(path, make()); };
}

Maker Picture(std::function<qe::Bitmap()> make) {
  return [make](const std::string& path) { qe::WriteJpeg(path, make()); };
}

// How each shipped file is made; which files ship is the program's own list.
const std::map<std::string, Maker>& Makers() {
  static const std::map<std::string, Maker> makers = {
      {"book.kgl", Text([] { return EncodeKgl(BuildBookModel()); })},
      {"ci.kgl", Text([] { return EncodeKgl(BuildFloorDisc(kFloorRadius, kFloorSegments)); })},
      {"ci2.kgl", Text([] { return EncodeKgl(BuildFloorDisc(kFloorV2Radius, kFloorSegments)); })},
      {"quirelle.cfg", Text(ConfigurationText)},
      {"mask4.jpg", Picture(MakeShadowMask)},
      {"back.jpg", Picture(MakeBackgroundPicture)},
      {"table.jpg", Picture(MakeTablePicture)},
      {"white.jpg", Picture(MakeWhitePicture)},
      {"pointer.jpg", Picture(MakePointerPicture)},
      {"book_0.jpg", Picture(MakeCoverPicture)},
      {"book_2.jpg", Picture(MakeSpinePicture)},
      {"empty.jpg", Picture(MakeEmptyPicture)},
      {"pages.jpg", Picture(MakePagesPicture)},
  };
  return makers;
}

void Generate(const std::string& folder) {
  const std::map<std::string, Maker>& makers = Makers();
  for (const char* name : qe::kShippedFiles) {
    if (!makers.contains(name)) {
      throw std::runtime_error(std::string("the shipped list names ") + name +
                               ", which the generator cannot make");
    }
  }
  if (makers.size() != std::size(qe::kShippedFiles)) {
    throw std::runtime_error("the generator makes a file that the shipped list does not name");
  }
  std::filesystem::create_directories(folder);
  for (const char* sub : qe::kShippedFolders) std::filesystem::create_directories(folder + sub);
  for (const char* name : qe::kShippedFiles) makers.at(name)(folder + name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quirelle_resgen OUTPUT_FOLDER\n";
    return 2;
  }
  std::string folder = argv[1];
  if (folder.empty() || folder.back() != '/') folder += '/';
  try {
    Generate(folder);
  } catch (const std::exception& e) {
    std::cerr << "quirelle_resgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
