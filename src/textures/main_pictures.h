#pragma once
// The four main pictures of the Main Control window (1 "Cover", 2 "Root", 3 "Background",
// 4 "Table"), held decoded in Program::MainPictures.

#include <functional>
#include <string>

#include "codecs/bitmap.h"

namespace qe {

struct Program;

// Decodes the JPEG or PNG file at path into main picture n. Throws PictureError naming the file
// when it cannot be read, and Error for n outside 1..4; the picture is then as it was.
void LoadMainPicture(Program& program, int n, const std::string& path);

// "Browse" of a main picture: takes the picture at path as main picture n and asks the next frame
// to prepare it (unless it is a single row or column). The Background also gives the cover its
// picture size. A file that cannot be read is reported here, as the windows do it: a log line
// and a message box with the reason. Then InputError with the same text is thrown, which the
// caller need not show again; nothing has changed. Throws Error for n outside 1..4.
void ChooseMainPicture(Program& program, int n, const std::string& path);

// Decodes a chosen picture file; throws PictureError naming the file when it can't.
using PictureReader = std::function<Bitmap(const std::string& path)>;

// The same with the front end's reader, which may know more kinds of picture than JPEG and PNG.
void ChooseMainPicture(Program& program, int n, const std::string& path, const PictureReader& read);

}  // namespace qe
