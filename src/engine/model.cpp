#include "engine/model.h"

#include "app/host.h"
#include "app/loading_progress.h"
#include "codecs/file_io.h"
#include "engine/program_path.h"

namespace qe {

void tModel::LoadModel(const std::string& name, const std::string& appPath, Host& host,
                       LoadingProgress& progress) {
  const std::string path = ResolveInProgramFolder(appPath, name);
  if (!FileExists(path)) {
    host.MessageBox("File does not exists: " + path);
  } else {
    if (UpperCase(ExtensionPart(name)) == ".KGL") LoadKGL(path, host);
    FileName = name;
  }
  progress.Step(1);
}

bool tModel::LoadKGL(const std::string& path, Host& host) {
  std::vector<std::uint8_t> bytes;
  KglContents contents;
  if (!ReadWholeFile(path, bytes) || !ParseKgl(bytes.data(), bytes.size(), contents).empty()) {
    host.MessageBox("Can't load KGl file : " + path);
    return false;
  }

  VertexCount = static_cast<std::int32_t>(contents.Vertices.size());
  FaceCount = static_cast<std::int32_t>(contents.Faces.size());
  Vertices = std::move(contents.Vertices);
  Faces = std::move(contents.Faces);
  if (contents.HasTexCoords) {
    TexCoordCount = static_cast<std::int32_t>(contents.TexCoords.size());
    FaceTexCoords = std::move(contents.FaceTexCoords);
    TexCoords = std::move(contents.TexCoords);
  } else {
    // Without the section the earlier coordinates stay; the per-triangle indices still follow
    // the new triangle count.
    FaceTexCoords.resize(Faces.size());
  }
  if (contents.HasMaterials) {
    MaterialCount = static_cast<std::int32_t>(contents.Materials.size());
    Materials = std::move(contents.Materials);
  }
  return true;
}

}  // namespace qe
