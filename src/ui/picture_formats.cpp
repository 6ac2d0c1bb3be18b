#include "ui/picture_formats.h"

#include <wx/imagbmp.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/imagpcx.h>
#include <wx/imagpnm.h>
#include <wx/imagtga.h>
#include <wx/imagtiff.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "codecs/declared_size.h"
#include "codecs/picture_file.h"
#include "codecs/picture_limits.h"
#include "codecs/pnm_header.h"

namespace qe {

namespace {

struct PictureKind {
  const char* Caption;
  std::vector<const char*> Extensions;
};

const std::vector<PictureKind>& PictureKinds() {
  static const std::vector<PictureKind> kinds = {
      {"JPEG Image File", {"jpg", "jpeg"}},
      {"PNG Image File", {"png"}},
      {"Bitmaps", {"bmp"}},
      {"Icons", {"ico"}},
      {"GIF Image", {"gif"}},
      {"PCX Image", {"pcx"}},
      {"Targa Image", {"tga"}},
      {"TIFF Image", {"tif", "tiff"}},
      {"Portable Anymap", {"pnm", "pbm", "pgm", "ppm"}},
  };
  return kinds;
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// "*.jpg;*.jpeg" as the caption shows it, and with the upper-case spellings for matching.
std::string Shown(const std::vector<const char*>& extensions) {
  std::string text;
  for (const char* e : extensions) text += (text.empty() ? "*." : ";*.") + std::string(e);
  return text;
}

std::string Matched(const std::vector<const char*>& extensions) {
  std::string text;
  for (const char* e : extensions) {
    if (!text.empty()) text += ";";
    text += "*." + std::string(e) + ";*." + Upper(e);
  }
  return text;
}

// The toolkit's readers, each asked whether a file is its kind, in this order. A Targa file has
// no signature, so its reader, the least sure, comes last.
struct ToolkitReader {
  std::unique_ptr<wxImageHandler> Handler;
  HeaderKind Header;
};

const std::vector<ToolkitReader>& Readers() {
  static const std::vector<ToolkitReader> readers = [] {
    std::vector<ToolkitReader> list;
    list.push_back({std::make_unique<wxBMPHandler>(), HeaderKind::Bmp});
    list.push_back({std::make_unique<wxICOHandler>(), HeaderKind::Icon});
    list.push_back({std::make_unique<wxGIFHandler>(), HeaderKind::Gif});
    list.push_back({std::make_unique<wxPCXHandler>(), HeaderKind::Pcx});
    list.push_back({std::make_unique<wxTIFFHandler>(), HeaderKind::Tiff});
    list.push_back({std::make_unique<wxPNMHandler>(), HeaderKind::Pnm});
    list.push_back({std::make_unique<wxTGAHandler>(), HeaderKind::Targa});
    return list;
  }();
  return readers;
}

std::uint8_t OverWhite(unsigned colour, unsigned alpha) {
  return static_cast<std::uint8_t>((colour * alpha + 255 * (255 - alpha) + 127) / 255);
}

}  // namespace

const std::string& PictureDialogFilter() {
  static const std::string filter = [] {
    std::vector<const char*> every;
    for (const PictureKind& kind : PictureKinds())
      every.insert(every.end(), kind.Extensions.begin(), kind.Extensions.end());
    std::string text = "All pictures (" + Shown(every) + ")|" + Matched(every);
    for (const PictureKind& kind : PictureKinds())
      text += "|" + std::string(kind.Caption) + " (" + Shown(kind.Extensions) + ")|" +
              Matched(kind.Extensions);
    return text;
  }();
  return filter;
}

Bitmap ReadChosenPicture(const std::string& path) {
  const std::vector<std::uint8_t> data = ReadPictureFile(path);
  return DecodeChosenPicture(data.data(), data.size(), path);
}

Bitmap DecodeChosenPicture(const std::uint8_t* data, std::size_t size, const std::string& name) {
  if (std::optional<Bitmap> picture = DecodeJpegOrPng(data, size, name)) return std::move(*picture);
  // The readers' complaints would pop up as log windows; the message below says it once.
  wxLogNull quiet;
  wxMemoryInputStream stream(data, size);
  for (const ToolkitReader& reader : Readers()) {
    if (!reader.Handler->CanRead(stream)) continue;
    const std::string damaged =
        "Damaged picture: " + name + " (" + reader.Handler->GetName().utf8_string() + ")";
    if (HeaderMisleadsToolkit(reader.Header, data, size)) throw PictureError(damaged);
    // The header's claim is checked before the reader allocates for it, and the picture once
    // loaded, for a header too damaged to tell.
    if (const auto declared = DeclaredPictureSize(reader.Header, data, size)) {
      CheckPictureSize(declared->Width, declared->Height, name);
      CheckFramePixels(declared->FramePixels, name);
      // An empty picture is of no use, and the readers stumble over one.
      if (declared->Width == 0 || declared->Height == 0) throw PictureError(damaged);
    }
    // The PNM reader takes a lenient header at its word, a largest sample value of 0 too, by
    // which it divides: it gets the header as read here, written plainly.
    std::vector<std::uint8_t> plain;
    if (reader.Header == HeaderKind::Pnm) {
      const std::optional<PnmHeader> header = ReadPnmHeader(data, size);
      if (!header) throw PictureError(damaged);
      plain = PlainPnm(*header, data, size);
    }
    wxMemoryInputStream load(plain.empty() ? data : plain.data(),
                             plain.empty() ? size : plain.size());
    wxImage image;
    if (!reader.Handler->LoadFile(&image, load, false, -1) || !image.IsOk())
      throw PictureError(damaged);
    CheckPictureSize(static_cast<std::uint64_t>(image.GetWidth()),
                     static_cast<std::uint64_t>(image.GetHeight()), name);
    return BitmapOfImage(image);
  }
  throw PictureError("Not a picture of a kind this program reads: " + name);
}

Bitmap BitmapOfImage(const wxImage& source) {
  if (!source.IsOk()) return {};
  wxImage image = source;
  // A transparent colour becomes transparency, which goes over white like any other.
  if (image.HasMask() && !image.HasAlpha()) image.InitAlpha();
  Bitmap bitmap(image.GetWidth(), image.GetHeight());
  const unsigned char* rgb = image.GetData();
  const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
  const std::size_t pixels = static_cast<std::size_t>(bitmap.Width) * bitmap.Height;
  if (alpha == nullptr) {
    std::memcpy(bitmap.Pixels.data(), rgb, pixels * 3);
    return bitmap;
  }
  for (std::size_t i = 0; i < pixels; ++i)
    for (std::size_t c = 0; c < 3; ++c)
      bitmap.Pixels[3 * i + c] = OverWhite(rgb[3 * i + c], alpha[i]);
  return bitmap;
}

wxImage ImageOfBitmap(const Bitmap& bitmap) {
  if (bitmap.Empty()) return {};
  wxImage image(bitmap.Width, bitmap.Height, false);
  std::memcpy(image.GetData(), bitmap.Pixels.data(), bitmap.Pixels.size());
  return image;
}

}  // namespace qe
