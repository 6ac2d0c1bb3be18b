/*
 * Maps the save dialog's choice to a file name and a picture kind, then writes a captured frame
 * there. Both export functions turn an Error into a host message box and an empty result.
 */
#include "output/export_picture.h"

#include <algorithm>
#include <cctype>

#include "app/error.h"
#include "app/program.h"

namespace qe {

std::string ExportFolder(const std::string& appPath) {
  return appPath + "export/";
}

// Index 0 and any index not listed give JPEG.
ExportFilter ExportFilterAt(int index) {
  switch (index) {
    case 1:
      return ExportFilter::Bitmap;
    case 2:
      return ExportFilter::Png;
    default:
      return ExportFilter::Jpeg;
  }
}

std::string ExportFileName(const std::string& chosen, ExportFilter filter) {
  std::string upper = chosen;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const char* extension = ".jpg";
  if (filter == ExportFilter::Bitmap) extension = ".bmp";
  if (filter == ExportFilter::Png) extension = ".png";
  std::string wanted = extension;
  std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // The match is on a substring: "shot.jpg.txt" under the JPEG filter is kept as it is, while
  // "shot.jpeg" becomes "shot.jpeg.jpg".
  if (upper.find(wanted) != std::string::npos) return chosen;
  return chosen + extension;
}

PictureType ExportPictureType(ExportFilter filter) {
  switch (filter) {
    case ExportFilter::Bitmap:
      return PictureType::Bmp;
    case ExportFilter::Png:
      return PictureType::Png;
    default:
      return PictureType::Jpeg;
  }
}

std::string ExportPicture(Program& program, const std::string& chosen, ExportFilter filter,
                          const std::function<Bitmap()>& capture) {
  const std::string path = ExportFileName(chosen, filter);
  // Logged before the capture, so the log shows the attempt even when it fails.
  program.LogEvent("Export to " + path);
  try {
    // The capture runs inside the try, so an Error raised while capturing is reported as well.
    WritePicture(path, capture(), ExportPictureType(filter));
  } catch (const Error& error) {
    program.host.MessageBox(error.what());
    // An empty path tells the caller that nothing was written.
    return {};
  }
  return path;
}

std::string ExportTransparentPicture(Program& program, const std::string& chosen,
                                     const std::function<RgbaBitmap()>& capture) {
  // Always named and written as PNG, whichever filter the dialog had.
  const std::string path = ExportFileName(chosen, ExportFilter::Png);
  program.LogEvent("Export to " + path);
  try {
    WriteRgbaPng(path, capture());
  } catch (const Error& error) {
    program.host.MessageBox(error.what());
    return {};
  }
  return path;
}

}  // namespace qe
