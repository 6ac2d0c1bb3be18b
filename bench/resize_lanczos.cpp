// The texture preparation path as one process, for timing against other programs: decode a JPEG
// at full size, resize it with Lanczos3 to its texture size (1024 x 1024 for a large photo) and
// write it as a JPEG at quality 100. Log lines go to standard error.
// Usage: bench_resize_lanczos IN.jpg OUT.jpg

#include <cstdio>
#include <exception>
#include <string>

#include "codecs/jpeg.h"
#include "textures/resize_texture_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s IN.jpg OUT.jpg\n", argv[0]);
    return 2;
  }
  try {
    const qe::Bitmap picture = qe::ReadJpeg(argv[1]);
    qe::SaveTexturePicture(
        picture, argv[2], true, "Saving texture to ",
        [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
