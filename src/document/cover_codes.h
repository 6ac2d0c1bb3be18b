#pragma once
// The numbers the cover document stores for its choices. The record keeps plain int32 fields,
// because a cover file may hold any value there; code compares them against these names, e.g.
// item.Method == int(TexturingMethod::BumpWithCover).

namespace qe {

// tCover::ObjectKind ("BOX" / "BOOK").
enum class ObjectKind : int { Box = 0, Book = 1 };

// tCoverItem::ItemKind ("Image" / "Text").
enum class ItemKind : int { Image = 0, Text = 1 };

// tCoverItem::Face ("Location").
enum class Face : int { Front = 0, Left = 1, Top = 2, Right = 3, Back = 4, Bottom = 5 };
inline constexpr int kFaceCount = 6;

// tCoverItem::Method ("Method"): how the item's picture becomes its texture.
enum class TexturingMethod : int {
  Normal = 0,                 // "Normal texturing"
  IntensityAlpha = 1,         // "Use intensity as alpha channel"
  BlackTransparent = 2,       // "Black color is transparent"
  WhiteTransparent = 3,       // "White color is transparent"
  InverseIntensityAlpha = 4,  // "Use intensity as inversed alpha channel"
  BumpMapping = 5,            // "Bump mapping"
  BumpWithCover = 6,          // "Bump mapping with cover texture"
};
inline constexpr int kTexturingMethodCount = 7;

// tCoverItem::AlphaMode ("Alpha"): how the item's picture is blended over what lies under it.
enum class AlphaMode : int {
  Normal = 0,    // "Normal"
  Additive = 1,  // "Additive"
  Special1 = 2,  // "Special 1"
  Special2 = 3,  // "Special 2"
  Special3 = 4,  // "Special 3"
  Special4 = 5,  // "Special 4"
  Special5 = 6,  // "Special 5"
};
inline constexpr int kAlphaModeCount = 7;

constexpr bool IsFace(int face) {
  return face >= 0 && face < kFaceCount;
}

// Front and back show the picture running towards -x of the face frame, the other faces
// towards +x.
constexpr bool IsFrontOrBack(int face) {
  return face == int(Face::Front) || face == int(Face::Back);
}

// The two bump methods, which fill the item's relief slots and draw it embossed. Any other
// value, including one outside the method list, is drawn as a plain picture.
constexpr bool MethodUsesRelief(int method) {
  return method == int(TexturingMethod::BumpMapping) ||
         method == int(TexturingMethod::BumpWithCover);
}

}  // namespace qe
