/*
 * Builds JPEG inputs in memory for the codec tests: CMYK pictures encoded with libjpeg, and header
 * bytes assembled by hand. PutU16 and PutU32 write integers in either byte order; TiffBlock uses
 * them for a TIFF block, ExifSegment wraps that block in an APP1 segment through Segment, and
 * InsertAfterStart places any segment right after the start-of-image marker of an encoded file.
 * Checks on the inputs are non-fatal gtest expectations, so the caller keeps running after a
 * mismatch.
 */
#include "codecs/jpeg_fixtures.h"

#include <gtest/gtest.h>

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <jpeglib.h>
// clang-format on

#include <cstdlib>

namespace qe::test {

namespace {

// Writes the low 16 bits of v: 0x1234 becomes bytes 12 34 big-endian and 34 12 little-endian.
void PutU16(std::string& out, bool bigEndian, std::uint32_t v) {
  const char lo = static_cast<char>(v & 0xFF), hi = static_cast<char>((v >> 8) & 0xFF);
  out += bigEndian ? hi : lo;
  out += bigEndian ? lo : hi;
}

// The high half goes first in big-endian order and the low half first otherwise.
void PutU32(std::string& out, bool bigEndian, std::uint32_t v) {
  PutU16(out, bigEndian, bigEndian ? v >> 16 : v & 0xFFFF);
  PutU16(out, bigEndian, bigEndian ? v & 0xFFFF : v >> 16);
}

}  // namespace

std::string EncodeCmykJpeg(int width, int height, const std::vector<std::uint8_t>& inks,
                           CmykStorage storage) {
  EXPECT_EQ(inks.size(), static_cast<std::size_t>(width) * height * 4);
  std::vector<std::uint8_t> samples(inks);
  // Adobe applications store 255 for no ink.
  if (storage != CmykStorage::Plain) {
    // Inverts every sample, so no ink is stored as 255 and full ink as 0.
    for (std::uint8_t& s : samples) s = static_cast<std::uint8_t>(255 - s);
  }

  jpeg_compress_struct cinfo{};
  jpeg_error_mgr error{};
  cinfo.err = jpeg_std_error(&error);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates and grows this buffer itself and sets size when compression finishes; the
  // bytes are copied out and the buffer freed below.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = 4;
  cinfo.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&cinfo);
  jpeg_set_colorspace(&cinfo, storage == CmykStorage::AdobeYcck ? JCS_YCCK : JCS_CMYK);
  // Setting the colour space asks for the Adobe segment; a plain file goes without.
  cinfo.write_Adobe_marker = storage != CmykStorage::Plain;
  // libjpeg's YCCK defaults sample the first and last components 2x2; forcing 1x1 everywhere stops
  // neighbouring patches from sharing samples.
  for (int c = 0; c < cinfo.num_components; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  jpeg_set_quality(&cinfo, 100, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = samples.data() + static_cast<std::size_t>(cinfo.next_scanline) * width * 4;
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

std::string TiffBlock(bool bigEndian, const std::vector<TiffEntry>& entries,
                      std::uint32_t ifdOffset) {
  std::string out = bigEndian ? "MM" : "II";
  PutU16(out, bigEndian, 42);
  PutU32(out, bigEndian, ifdOffset);
  // Padding happens only for an offset past the header and below 4096, so offsets such as 4, 5000
  // or 0xFFFFFFFF leave the directory right after the header while the header points elsewhere.
  if (ifdOffset > out.size() && ifdOffset < 4096) out.resize(ifdOffset, '\0');
  PutU16(out, bigEndian, static_cast<std::uint32_t>(entries.size()));
  for (const TiffEntry& e : entries) {
    PutU16(out, bigEndian, e.tag);
    PutU16(out, bigEndian, e.type);
    PutU32(out, bigEndian, e.count);
    // Each entry takes 12 bytes; orientation 6 as a little-endian SHORT fills the value field with
    // 06 00 00 00.
    if (e.type == kTiffShort && e.count == 1) {
      PutU16(out, bigEndian, e.value);
      PutU16(out, bigEndian, 0);
    } else {
      PutU32(out, bigEndian, e.value);
    }
  }
  PutU32(out, bigEndian, 0);  // no next IFD
  return out;
}

std::string Segment(std::uint8_t marker, const std::string& payload) {
  std::string segment = "\xFF";
  segment += static_cast<char>(marker);
  // The length counts the payload and its own two bytes but not the marker: a 12-byte payload
  // gives length 14 in a 16-byte segment.
  PutU16(segment, true, static_cast<std::uint32_t>(payload.size() + 2));
  return segment + payload;
}

std::string ExifSegment(const std::string& tiff) {
  // The explicit length of 6 keeps both zero bytes, which building from the bare literal would
  // drop.
  return Segment(0xE1, std::string("Exif\0\0", 6) + tiff);
}

std::string InsertAfterStart(const std::string& jpeg, const std::string& segment) {
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
  return jpeg.substr(0, 2) + segment + jpeg.substr(2);
}

}  // namespace qe::test
