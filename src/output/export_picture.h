#pragma once
// "Export...": the picture the main window shows, written as the JPEG or BMP file the user
// names.

#include <functional>
#include <string>

#include "codecs/bitmap.h"
#include "codecs/picture_file.h"
#include "codecs/rgba_png.h"

namespace qe {

struct Program;

// The save dialog's filters, in their order.
enum class ExportFilter { Jpeg, Bitmap, Png };

inline constexpr const char* kExportDialogFilter =
    "JPEG Image File (*.jpg)|*.jpg|Bitmap|*.bmp|PNG Image File (*.png)|*.png";

// The filter at a position of the dialog's list; a position past the list is the first filter.
ExportFilter ExportFilterAt(int index);

// The dialog's starting folder.
std::string ExportFolder(const std::string& appPath);

// The file name written for the name chosen in the dialog: ".jpg" (".bmp", ".png") is appended
// unless the name already contains it in any letter case, anywhere.
std::string ExportFileName(const std::string& chosen, ExportFilter filter);

// The filter decides the file's kind, whatever the name ends with.
PictureType ExportPictureType(ExportFilter filter);

// Names the file, logs "Export to " and the name, takes the frame from capture (where the
// window hides its tool windows, draws a frame and reads it back) and writes it. Returns the path
// written; after a failure, which the host's message box reports, nothing (an existing file is
// left as it was).
std::string ExportPicture(Program& program, const std::string& chosen, ExportFilter filter,
                          const std::function<Bitmap()>& capture);

// The same for a picture with alpha, written as PNG (".png" appended by the same rule).
std::string ExportTransparentPicture(Program& program, const std::string& chosen,
                                     const std::function<RgbaBitmap()>& capture);

}  // namespace qe
