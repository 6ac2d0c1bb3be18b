// Writes the resource files the program ships with (models, pictures, configuration) and its
// empty working folders into the folder named on the command line.

#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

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

void Generate(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const char* sub : {"books", "ScreenShots", "export"}) {
    std::filesystem::create_directories(folder + sub);
  }
  WriteText(folder + "book.kgl", EncodeKgl(BuildBookModel()));
  WriteText(folder + "ci.kgl", EncodeKgl(BuildFloorDisc(kFloorRadius, kFloorSegments)));
  WriteText(folder + "ci2.kgl", EncodeKgl(BuildFloorDisc(kFloorV2Radius, kFloorSegments)));
  WriteText(folder + "quirelle.cfg", ConfigurationText());

  const std::pair<const char*, std::function<qe::Bitmap()>> pictures[] = {
      {"mask4.jpg", MakeShadowMask},       {"back.jpg", MakeBackgroundPicture},
      {"table.jpg", MakeTablePicture},     {"white.jpg", MakeWhitePicture},
      {"pointer.jpg", MakePointerPicture}, {"book_0.jpg", MakeCoverPicture},
      {"book_2.jpg", MakeSpinePicture},    {"empty.jpg", MakeEmptyPicture},
      {"pages.jpg", MakePagesPicture},
  };
  for (const auto& [name, make] : pictures) qe::WriteJpeg(folder + name, make());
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
