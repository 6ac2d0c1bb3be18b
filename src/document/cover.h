/*
 * Declares the .qe cover file as packed little-endian records that are read and written byte for
 * byte: one tCover holds the scene settings, the view, the window, a signature area and a fixed
 * array of 31 tCoverItem. Reserved byte arrays fill the gaps so each named field lands on the
 * offset the file uses. The static_asserts at the end pin every offset and both sizes, so an edit
 * that moves a field fails to compile. Fields are raw integers, floats and bytes rather than enums
 * or bools, so whatever a file holds goes back out unchanged.
 */
#pragma once
// The cover document: one packed record whose bytes are the .qe file, byte for byte.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace qe {

// The record is copied to and from the file with no byte swapping, so a big-endian build would
// read every multi-byte field reversed; the build stops instead.
static_assert(std::endian::native == std::endian::little, "the cover layout is little-endian");

#pragma pack(push, 1)

// Length-prefixed string of fixed capacity: one length byte, then up to N characters.
// The bytes after the characters are kept as they were read.
template <std::size_t N>
struct ShortString {
  // One length byte counts at most 255, so in Signature's ShortString<2711> the bytes past that
  // serve as reserved space.
  std::uint8_t Length;
  char Chars[N];
  // Capacity lets code read N from a field's type without naming it again.
  static constexpr std::size_t Capacity = N;
};

// A Windows colour value, 0x00BBGGRR.
using TColor = std::uint32_t;

// Booleans are stored as one byte; a file may hold any value, so they are not C++ bools.
using ByteBool = std::uint8_t;

// The bits combine: 3 is bold italic, and any mix of the four gives 0 ... 15.
enum FontStyleBits : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// 3028 bytes per item, so 31 items follow one another with no padding between them.
struct tCoverItem {
  ShortString<128> ItemName;
  // ItemName takes 129 bytes, and these 3 bring ItemKind to offset 132.
  std::uint8_t Reserved129[3];
  std::int32_t ItemKind;  // 0 Image, 1 Text
  std::int32_t Face;      // 0 Front, 1 Left, 2 Top, 3 Right, 4 Back, 5 Bottom
  float PosX;
  float PosY;
  float Width;   // half width
  float Height;  // half height
  float Angle;   // degrees
  std::int32_t Method;
  std::int32_t AlphaMode;
  ShortString<255> PicturePath;
  // Eleven lines of 129 bytes: 424 + 11 × 129 = 1843, where FontName starts.
  ShortString<128> TextLines[11];
  ShortString<255> FontName;
  // A single byte at 2099 puts FontSize at 2100 with no padding.
  std::uint8_t FontStyle;
  std::int32_t FontSize;
  TColor FontColor;
  // 2108 + 920 = 3028, the item size.
  std::uint8_t Reserved2108[920];
};

// The Items array always has 31 slots; ItemCount says how many of them are in use.
inline constexpr int kMaxItems = 31;

struct tCover {
  ShortString<255> BookName;
  std::int32_t ObjectKind;  // 0 BOX, 1 BOOK
  ByteBool DrawBackground;
  ByteBool DrawTable;
  ByteBool DrawWall;
  ByteBool Reflection;
  ByteBool Shadow;
  ByteBool HighQuality;
  ByteBool HighQualityDone;
  std::uint8_t Reserved267;
  std::int32_t QualityPasses;
  std::uint8_t Reserved272;  // written 0 by the defaults, never read
  std::uint8_t Reserved273[3];
  TColor BackColor;
  float SizeX;
  float SizeY;
  float SizeZ;
  std::uint8_t Reserved292[44];
  ByteBool Chrome;
  ByteBool HQTextureResizing;
  ByteBool CutEdges;
  std::uint8_t Reserved339[21];
  float ViewSpin;
  float ViewRoll;
  float ViewYaw;
  float ViewPitch;
  float ViewZoom;
  float ViewPanX;
  float ViewPanY;
  float ViewPanZ;
  std::uint8_t Reserved392[52];
  std::int32_t WindowWidth;
  std::int32_t WindowHeight;
  std::int32_t WindowLeft;
  std::int32_t WindowTop;
  std::int32_t BackPictureWidth;
  std::int32_t BackPictureHeight;
  std::uint8_t Reserved468[60];
  // ShortString<2711> takes 2712 bytes: 528 + 2712 = 3240, where ItemCount starts.
  ShortString<2711> Signature;  // the string, then reserved bytes
  std::int32_t ItemCount;
  tCoverItem Items[kMaxItems];
};

#pragma pack(pop)

// 3244 + 31 × 3028 = 3244 + 93868 = 97112, the size of a .qe file.
inline constexpr std::size_t kCoverFileSize = 97112;
inline constexpr std::size_t kCoverItemSize = 3028;

static_assert(sizeof(tCoverItem) == kCoverItemSize);
static_assert(sizeof(tCover) == kCoverFileSize);
static_assert(offsetof(tCoverItem, ItemName) == 0);
static_assert(offsetof(tCoverItem, ItemKind) == 132);
static_assert(offsetof(tCoverItem, Face) == 136);
static_assert(offsetof(tCoverItem, PosX) == 140);
static_assert(offsetof(tCoverItem, PosY) == 144);
static_assert(offsetof(tCoverItem, Width) == 148);
static_assert(offsetof(tCoverItem, Height) == 152);
static_assert(offsetof(tCoverItem, Angle) == 156);
static_assert(offsetof(tCoverItem, Method) == 160);
static_assert(offsetof(tCoverItem, AlphaMode) == 164);
static_assert(offsetof(tCoverItem, PicturePath) == 168);
static_assert(offsetof(tCoverItem, TextLines) == 424);
// TextLines[10] starts at 424 + 10 × 129 = 1714, which checks that each ShortString<128> takes 129
// bytes.
static_assert(offsetof(tCoverItem, TextLines) + 129 * 10 == 1714);
static_assert(offsetof(tCoverItem, FontName) == 1843);
static_assert(offsetof(tCoverItem, FontStyle) == 2099);
static_assert(offsetof(tCoverItem, FontSize) == 2100);
static_assert(offsetof(tCoverItem, FontColor) == 2104);
static_assert(offsetof(tCoverItem, Reserved2108) == 2108);

static_assert(offsetof(tCover, BookName) == 0);
static_assert(offsetof(tCover, ObjectKind) == 256);
static_assert(offsetof(tCover, DrawBackground) == 260);
static_assert(offsetof(tCover, DrawTable) == 261);
static_assert(offsetof(tCover, DrawWall) == 262);
static_assert(offsetof(tCover, Reflection) == 263);
static_assert(offsetof(tCover, Shadow) == 264);
static_assert(offsetof(tCover, HighQuality) == 265);
static_assert(offsetof(tCover, HighQualityDone) == 266);
static_assert(offsetof(tCover, Reserved267) == 267);
static_assert(offsetof(tCover, QualityPasses) == 268);
static_assert(offsetof(tCover, Reserved272) == 272);
static_assert(offsetof(tCover, Reserved273) == 273);
static_assert(offsetof(tCover, BackColor) == 276);
static_assert(offsetof(tCover, SizeX) == 280);
static_assert(offsetof(tCover, SizeY) == 284);
static_assert(offsetof(tCover, SizeZ) == 288);
static_assert(offsetof(tCover, Reserved292) == 292);
static_assert(offsetof(tCover, Chrome) == 336);
static_assert(offsetof(tCover, HQTextureResizing) == 337);
static_assert(offsetof(tCover, CutEdges) == 338);
static_assert(offsetof(tCover, Reserved339) == 339);
static_assert(offsetof(tCover, ViewSpin) == 360);
static_assert(offsetof(tCover, ViewRoll) == 364);
static_assert(offsetof(tCover, ViewYaw) == 368);
static_assert(offsetof(tCover, ViewPitch) == 372);
static_assert(offsetof(tCover, ViewZoom) == 376);
static_assert(offsetof(tCover, ViewPanX) == 380);
static_assert(offsetof(tCover, ViewPanY) == 384);
static_assert(offsetof(tCover, ViewPanZ) == 388);
static_assert(offsetof(tCover, Reserved392) == 392);
static_assert(offsetof(tCover, WindowWidth) == 444);
static_assert(offsetof(tCover, WindowHeight) == 448);
static_assert(offsetof(tCover, WindowLeft) == 452);
static_assert(offsetof(tCover, WindowTop) == 456);
static_assert(offsetof(tCover, BackPictureWidth) == 460);
static_assert(offsetof(tCover, BackPictureHeight) == 464);
static_assert(offsetof(tCover, Reserved468) == 468);
static_assert(offsetof(tCover, Signature) == 528);
static_assert(offsetof(tCover, ItemCount) == 3240);
static_assert(offsetof(tCover, Items) == 3244);

}  // namespace qe
