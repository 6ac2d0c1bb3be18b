#pragma once
// The pixel size a picture file's header declares, read before any decoder allocates for it.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace qe {

// The kinds read by the toolkit's handlers rather than by our own decoders. Targa has no
// signature, so the caller says which kind it holds.
enum class HeaderKind { Bmp, Icon, Gif, Pcx, Targa, Tiff, Pnm };

struct DeclaredSize {
  std::uint64_t Width = 0;
  std::uint64_t Height = 0;
  // Every frame of a GIF is decoded before one is shown: the pixels of all of them together.
  std::uint64_t FramePixels = 0;
};

// The largest size the header of a file of that kind declares (for an icon, every picture it
// holds, a PNG one by its own header; for a GIF, its screen and every frame; for a TIFF, its
// first image). Nothing when the header is too short or damaged to say,
// which leaves it to the decoder to refuse; a side of 0 for a header that claims none or less.
// Every read is bounded by size.
std::optional<DeclaredSize> DeclaredPictureSize(HeaderKind kind, const std::uint8_t* data,
                                                std::size_t size);

// Whether the header is one the toolkit's reader of that kind is known to come to grief on, so
// the file is refused as damaged before that reader sees it: a Targa file shorter than its
// 18-byte header, and a colour-mapped Targa picture without a palette, whose pixels that reader
// looks up in a palette it never made.
bool HeaderMisleadsToolkit(HeaderKind kind, const std::uint8_t* data, std::size_t size);

}  // namespace qe
