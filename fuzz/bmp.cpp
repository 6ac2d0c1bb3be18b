// A picture the Browse buttons take: BMP from the seeds, and whatever else the mutations turn
// it into (the toolkit's GIF, PCX, TIFF, PNM, Targa and icon readers, our JPEG and PNG ones).

#include <wx/init.h>

#include <cstddef>
#include <cstdint>

#include "ui/picture_formats.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wxInitialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    qe::DecodeChosenPicture(data, size, "fuzz.bmp");
  } catch (const qe::PictureError&) {
  }
  return 0;
}
