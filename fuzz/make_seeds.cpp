// Writes each fuzz target's seed corpus from the shipped resources the build generated, with a
// few made here for the paths those don't reach: make_seeds BUILD_DIR SEEDS_DIR

#include <turbojpeg.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/null_host.h"
#include "app/program.h"
#include "codecs/bmp.h"
#include "codecs/jpeg.h"
#include "codecs/png.h"
#include "codecs/rgba_png.h"
#include "document/cover_defaults.h"
#include "document/cover_json.h"
#include "document/short_string.h"

namespace {

namespace fs = std::filesystem;

// Returns the whole file as bytes, read in binary mode so nothing is translated; a file that can't
// be opened throws, which main reports with exit code 1.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("Can't read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One check after the write covers both a file that failed to open and a short write, since either
// leaves the stream failed.
void Write(const fs::path& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("Can't write " + path.string());
}

void Write(const fs::path& path, const std::string& text) {
  Write(path, text.data(), text.size());
}

// A small piece from the middle: the decoders take every path on a few hundred pixels, and
// small seeds keep the fuzzer fast.
qe::Bitmap Piece(const qe::Bitmap& picture, int width, int height) {
  // With the clamps, a picture smaller than asked for is taken whole; otherwise the piece is
  // centred, e.g. 24 wide from 100 gives left = 38.
  width = std::min(width, picture.Width);
  height = std::min(height, picture.Height);
  qe::Bitmap piece(width, height);
  const int left = (picture.Width - width) / 2;
  const int top = (picture.Height - height) / 2;
  for (int y = 0; y < height; ++y)
    std::memcpy(piece.Row(y), picture.Row(top + y) + 3 * left, static_cast<std::size_t>(width) * 3);
  return piece;
}

// The JPEG with an EXIF block asking for a quarter turn put after its start marker.
std::string WithOrientation(const std::string& jpeg, int orientation) {
  // The TIFF part is 19 + 1 + 6 = 26 bytes, with the orientation as the single byte after the
  // first 19.
  const std::string tiff = std::string("MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0", 19) +
                           static_cast<char>(orientation) + std::string("\0\0\0\0\0\0", 6);
  const std::string body = std::string("Exif\0\0", 6) + tiff;
  // A JPEG segment length counts its own two length bytes: 6 + 26 = 32 bytes of body give 34,
  // written high byte first.
  const std::size_t length = body.size() + 2;
  const std::string segment = std::string("\xFF\xE1") + static_cast<char>(length >> 8) +
                              static_cast<char>(length & 0xFF) + body;
  return jpeg.substr(0, 2) + segment + jpeg.substr(2);
}

// A print (CMYK) JPEG, which the encoder stores as YCCK with Adobe's marker.
std::string CmykJpeg(const qe::Bitmap& picture) {
  // Every fourth byte, the K channel, stays zero from the vector's start; the other three take the
  // RGB bytes in order.
  std::vector<unsigned char> cmyk(static_cast<std::size_t>(picture.Width) * picture.Height * 4);
  for (std::size_t i = 0; i < cmyk.size() / 4; ++i)
    for (int c = 0; c < 3; ++c)
      cmyk[4 * i + c] = static_cast<unsigned char>(picture.Pixels[3 * i + c]);
  tjhandle handle = tjInitCompress();
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const int result = tjCompress2(handle, cmyk.data(), picture.Width, 0, picture.Height, TJPF_CMYK,
                                 &buffer, &size, TJSAMP_420, 90, 0);
  // A failed compression leaves the string empty, which becomes an exception only after the buffer
  // and handle are released.
  std::string bytes = result == 0 ? std::string(reinterpret_cast<char*>(buffer), size) : "";
  tjFree(buffer);
  tjDestroy(handle);
  if (bytes.empty()) throw std::runtime_error("Can't make a CMYK JPEG");
  return bytes;
}

void PictureSeeds(const fs::path& build, const fs::path& seeds) {
  int n = 0;
  // Each resource gets a larger piece, 24 x 16, 32 x 20, 40 x 24 and 48 x 28, named 0 to 3 because
  // stem takes n before it is incremented.
  for (const char* name : {"back.jpg", "table.jpg", "book_0.jpg", "pages.jpg"}) {
    const qe::Bitmap piece = Piece(qe::ReadJpeg((build / name).string()), 24 + 8 * n, 16 + 4 * n);
    const std::string stem = std::to_string(n++);

    const fs::path jpeg = seeds / "jpeg" / (stem + ".jpg");
    qe::WriteJpeg(jpeg.string(), piece, 90);
    // After the increment, n is 1 only for the first resource, so the turned and CMYK seeds are
    // made once, from that piece.
    if (n == 1) {
      Write(seeds / "jpeg" / "turned.jpg", WithOrientation(Read(jpeg), 6));
      Write(seeds / "jpeg" / "cmyk.jpg", CmykJpeg(piece));
    }

    qe::WritePng((seeds / "png" / (stem + ".png")).string(), piece);
    qe::RgbaBitmap see(piece.Width, piece.Height);
    for (std::size_t i = 0; i < see.Pixels.size() / 4; ++i) {
      std::memcpy(&see.Pixels[4 * i], &piece.Pixels[3 * i], 3);
      // Alpha steps by 7 per pixel and wraps modulo 256 through the cast, so the seed holds many
      // alpha values.
      see.Pixels[4 * i + 3] = static_cast<std::uint8_t>(i * 7);
    }
    qe::WriteRgbaPng((seeds / "png" / (stem + "-alpha.png")).string(), see);

    qe::WriteBmp((seeds / "bmp" / (stem + ".bmp")).string(), piece);
  }
}

void CoverSeeds(const fs::path& seeds) {
  const fs::path home = seeds / "home";
  fs::create_directories(home);
  qe::NullHost host;
  qe::Program program(host, home.string() + "/");
  qe::ResetCoverDefaults(program);
  qe::tCover& cover = program.Cover;
  qe::SetShortString(cover.BookName, "demo");
  cover.ItemCount = 2;
  for (int i = 0; i < 2; ++i) qe::SetItemDefaults(cover.Items[i]);
  // The cover file seed is the raw bytes of the tCover record, sizeof cover of them.
  Write(seeds / "cover" / "demo.qe", &cover, sizeof cover);
  Write(seeds / "changes" / "demo.json", qe::CoverToJson(cover));
  Write(seeds / "changes" / "one-item.json",
        R"({"BookName": "demo", "Items": [{"Delete": true}, {"Face": 2}, {"Width": 300}]})");
  // This second cover claims the maximum item count, though only the first two items went through
  // SetItemDefaults.
  cover.ItemCount = qe::kMaxItems;
  Write(seeds / "cover" / "full.qe", &cover, sizeof cover);
  // The home folder only gives the Program a place of its own and is removed once the seeds exist.
  fs::remove_all(home);
}

void Copy(const fs::path& build, const char* name, const fs::path& folder) {
  // Existing seeds are overwritten, so the program can run again over the same folder.
  fs::copy_file(build / name, folder / name, fs::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_seeds BUILD_DIR SEEDS_DIR\n";
    return 2;
  }
  try {
    const fs::path build = argv[1];
    const fs::path seeds = argv[2];
    // Every target folder exists before any seed is written, since neither Write nor copy_file
    // creates folders.
    for (const char* target : {"cover", "kgl", "config", "jpeg", "png", "bmp", "changes"})
      fs::create_directories(seeds / target);

    for (const char* model : {"book.kgl", "ci.kgl", "ci2.kgl"}) Copy(build, model, seeds / "kgl");
    Copy(build, "quirelle.cfg", seeds / "config");
    Write(seeds / "config" / "deep.cfg", "Pixel format\n\n\n\n32\n24\n16\n8\n");
    Write(seeds / "config" / "short.cfg", "a\nb\nc\nd\n24\nx\n");

    PictureSeeds(build, seeds);
    CoverSeeds(seeds);
  } catch (const std::exception& e) {
    std::cerr << "make_seeds: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
