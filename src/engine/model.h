#pragma once
// One triangle mesh in memory, read from a KGL file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/load_failure.h"
#include "engine/kgl_format.h"
#include "engine/slot_plan.h"

namespace qe {

class Host;
class LoadingProgress;

class tModel {
 public:
  // Resolves name against the program folder (unless it holds a folder), reads it when its
  // extension is .KGL in any case, records FileName and steps the progress display. A failure
  // is reported to the host and returned.
  std::optional<LoadFailure> LoadModel(const std::string& name, const std::string& appPath,
                                       Host& host, LoadingProgress& progress);
  // Reads a KGL file. A file that cannot be read or does not hold a sound model is refused with a
  // message and leaves the model as it was; returns the failure.
  std::optional<LoadFailure> LoadKGL(const std::string& path, Host& host);

  std::int32_t FaceCount = 0;
  std::int32_t VertexCount = 0;
  std::int32_t TexCoordCount = 0;
  std::int32_t MaterialCount = 0;
  // The last texture slot given to a material picture.
  std::int32_t MaterialSlot = kFirstMaterialSlot - 1;
  std::int32_t DisplayList = -1;  // -1 when none
  std::string FileName;
  std::vector<TModelVertex> Vertices;
  std::vector<TModelFace> Faces;
  std::vector<TFaceTexIndices> FaceTexCoords;
  std::vector<TModelTexCoord> TexCoords;
  std::vector<TModelMaterial> Materials;
};

}  // namespace qe
