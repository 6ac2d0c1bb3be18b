#include "ui/picture_formats.h"

#include <wx/imagbmp.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/imagpcx.h>
#include <wx/imagpnm.h>
#include <wx/imagtga.h>
#include <wx/imagtiff.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "codecs/picture_file.h"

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
const std::vector<std::unique_ptr<wxImageHandler>>& Readers() {
  static const std::vector<std::unique_ptr<wxImageHandler>> readers = [] {
    std::vector<std::unique_ptr<wxImageHandler>> list;
    list.push_back(std::make_unique<wxBMPHandler>());
    list.push_back(std::make_unique<wxICOHandler>());
    list.push_back(std::make_unique<wxGIFHandler>());
    list.push_back(std::make_unique<wxPCXHandler>());
    list.push_back(std::make_unique<wxTIFFHandler>());
    list.push_back(std::make_unique<wxPNMHandler>());
    list.push_back(std::make_unique<wxTGAHandler>());
    return list;
  }();
  return readers;
}

bool OwnReaderKind(const std::string& path) {
  std::uint8_t head[8] = {};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw PictureError("Can't read " + path + ": " + std::strerror(errno));
  const std::size_t n = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const bool png = n == sizeof head && std::memcmp(head, kPng, sizeof head) == 0;
  const bool jpeg = n >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
  return png || jpeg;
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
  if (OwnReaderKind(path)) return ReadPicture(path);

  // The readers' complaints would pop up as log windows; the message below says it once.
  wxLogNull quiet;
  wxFileInputStream stream(wxString::FromUTF8(path));
  if (!stream.IsOk()) throw PictureError("Can't read " + path);
  for (const auto& reader : Readers()) {
    if (!reader->CanRead(stream)) continue;
    wxImage image;
    if (stream.SeekI(0) == wxInvalidOffset || !reader->LoadFile(&image, stream, false, -1) ||
        !image.IsOk())
      throw PictureError("Damaged picture: " + path + " (" + reader->GetName().utf8_string() + ")");
    CheckPictureSize(static_cast<std::uint64_t>(image.GetWidth()),
                     static_cast<std::uint64_t>(image.GetHeight()), path);
    return BitmapOfImage(image);
  }
  throw PictureError("Not a picture of a kind this program reads: " + path);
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
