#include "ui/program_icon.h"

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/mstream.h>

namespace qe {

// Decodes each compiled-in PNG into one icon of the bundle, adding a PNG handler first if none is
// registered. A size that fails to decode is skipped, so fewer icons may come back.
wxIconBundle ProgramIcons() {
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxIconBundle icons;
  for (const EmbeddedFile& png : kProgramIconPng) {
    wxMemoryInputStream stream(png.Data, png.Size);
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG)) continue;
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    icons.AddIcon(icon);
  }
  return icons;
}

}  // namespace qe
