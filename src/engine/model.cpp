#include "engine/model.h"

#include <filesystem>

#include "app/host.h"
#include "app/loading_progress.h"
#include "app/regular_file.h"
#include "engine/program_path.h"

namespace qe {

namespace {

// Why there is no file to read at path.
std::string NoFileReason(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec) return ec.message();
  return std::filesystem::is_directory(status) ? "is a folder" : "is not a file";
}

// Reads the file section by section, each as long as the counts before it say and no longer,
// so a file that claims little but is huge (or is no file at all) costs no more than a model.
std::string ReadKglBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
  RegularFileReader file(path);
  std::uint64_t wanted = 8;  // the vertex and triangle counts
  std::size_t section = 0;
  while (file.Append(static_cast<std::size_t>(wanted - bytes.size()), bytes) &&
         bytes.size() == wanted && section < 3) {
    const std::uint64_t more = KglSectionBytes(bytes.data(), bytes.size(), section++);
    if (more == 0) break;
    wanted += more;
    if (wanted > kLargestKglFile) {
      return "not a sound KGL model (its counts ask for more than " +
             std::to_string(kLargestKglFile >> 20) + " MB)";
    }
  }
  return file.Why();
}

}  // namespace

std::optional<LoadFailure> tModel::LoadModel(const std::string& name, const std::string& appPath,
                                             Host& host, LoadingProgress& progress) {
  const std::string path = ResolveInProgramFolder(appPath, name);
  std::optional<LoadFailure> failure;
  if (!FileExists(path)) {
    failure = LoadFailure{path, "File does not exists: " + path,
                          "Can't read " + path + ": " + NoFileReason(path)};
    host.LoadFailed(*failure);
  } else {
    if (UpperCase(ExtensionPart(name)) == ".KGL") failure = LoadKGL(path, host);
    FileName = name;
  }
  progress.Step(1);
  return failure;
}

std::optional<LoadFailure> tModel::LoadKGL(const std::string& path, Host& host) {
  std::vector<std::uint8_t> bytes;
  KglContents contents;
  std::string why = ReadKglBytes(path, bytes);
  if (why.empty()) {
    if (std::string refusal = ParseKgl(bytes.data(), bytes.size(), contents); !refusal.empty())
      why = "not a sound KGL model (" + refusal + ")";
  }
  if (!why.empty()) {
    LoadFailure failure{path, "Can't load KGl file : " + path, "Can't read " + path + ": " + why};
    host.LoadFailed(failure);
    return failure;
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
  return std::nullopt;
}

}  // namespace qe
