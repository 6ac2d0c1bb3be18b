#include "output/export_picture.h"

#include <algorithm>
#include <cctype>

#include "app/error.h"
#include "app/program.h"

namespace qe {

std::string ExportFolder(const std::string& appPath) {
  return appPath + "export/";
}

std::string ExportFileName(const std::string& chosen, ExportFilter filter) {
  std::string upper = chosen;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const bool jpeg = filter == ExportFilter::Jpeg;
  if (upper.find(jpeg ? ".JPG" : ".BMP") != std::string::npos) return chosen;
  return chosen + (jpeg ? ".jpg" : ".bmp");
}

PictureType ExportPictureType(ExportFilter filter) {
  return filter == ExportFilter::Jpeg ? PictureType::Jpeg : PictureType::Bmp;
}

std::string ExportPicture(Program& program, const std::string& chosen, ExportFilter filter,
                          const std::function<Bitmap()>& capture) {
  const std::string path = ExportFileName(chosen, filter);
  program.LogEvent("Export to " + path);
  try {
    WritePicture(path, capture(), ExportPictureType(filter));
  } catch (const Error& error) {
    program.host.MessageBox(error.what());
    return {};
  }
  return path;
}

}  // namespace qe
