#pragma once
// Numbered screenshots of the main window: ScreenShots/ss<n>.jpg in the program folder.

#include <functional>
#include <string>

#include "codecs/bitmap.h"

namespace qe {

struct Program;

// The next screenshot's path: the first n from 1 whose file is missing, or 10001 once 1 to
// 10000 all exist. The folder is not created.
std::string NextScreenshotPath(const std::string& appPath);

// Logs "Taking screenshot...", takes the frame from capture, logs "-> " and the path and writes
// it as JPEG at quality 100, only where no file is yet: when another program takes the number
// first, the next free one is logged and written. Returns the path written; after a failure (a
// missing ScreenShots folder, say), which the host's message box reports, nothing.
std::string TakeScreenshot(Program& program, const std::function<Bitmap()>& capture);

}  // namespace qe
