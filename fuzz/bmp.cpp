// A picture the Browse buttons take: BMP from the seeds, and whatever else the mutations turn
// it into (the toolkit's GIF, PCX, TIFF, PNM, Targa and icon readers, our JPEG and PNG ones).

#include <wx/debug.h>
#include <wx/init.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ui/picture_formats.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wxInitialize();
  // In the desktop program a failed toolkit assertion is a dialog in the user's face: here it
  // is a finding, kept like a crash.
  wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                        const wxString&) {
    std::fprintf(stderr, "toolkit assertion %s in %s (%s:%d)\n", cond.utf8_str().data(),
                 func.utf8_str().data(), file.utf8_str().data(), line);
    std::abort();
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    qe::DecodeChosenPicture(data, size, "fuzz.bmp");
  } catch (const qe::PictureError&) {
  }
  return 0;
}
