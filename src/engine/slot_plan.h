#pragma once
// What each slot of the scene's tables holds: texture slots, model slots and display lists.
// Loaders and drawing name their slots from here so that both always mean the same slot.

namespace qe {

inline constexpr int kModelSlotCount = 101;     // slots 0..100
inline constexpr int kTextureSlotCount = 1001;  // slots 0..1000

// Texture slots.
inline constexpr int kShadowMaskSlot = 1;   // mask4.jpg, intensity as alpha
inline constexpr int kBackgroundSlot = 12;  // main picture 3; also the chrome shell's reflection
inline constexpr int kLowerTableSlot = 13;  // main picture 4 with a radial fade
inline constexpr int kUpperTableSlot = 14;  // main picture 4 as a ring, blended over the reflection
inline constexpr int kWhiteSlot = 15;       // selection highlight and the invisible handle plane
inline constexpr int kPointerSlot = 16;     // the handle arrows
inline constexpr int kCoverCopySlot = 18;   // a second copy of main picture 1: the BOX's picture

// Item i's picture, and the two relief maps of the bump methods.
inline constexpr int kItemSlotBase = 50;
inline constexpr int kItemReliefSlotBase = 200;
inline constexpr int kItemInvertedReliefSlotBase = 300;

constexpr int ItemSlot(int i) {
  return kItemSlotBase + i;
}
constexpr int ItemReliefSlot(int i) {
  return kItemReliefSlotBase + i;
}
constexpr int ItemInvertedReliefSlot(int i) {
  return kItemInvertedReliefSlotBase + i;
}

// A model's material pictures take one texture slot each, counting up from here.
inline constexpr int kFirstMaterialSlot = 501;

// Model slots, each with the display list it is drawn from.
inline constexpr int kBookModel = 0;  // book.kgl with its material pictures
inline constexpr int kBookList = 1;
inline constexpr int kPlainBookModel = 2;  // book.kgl untextured
inline constexpr int kPlainBookList = 2;
inline constexpr int kFloorModel = 7;  // ci.kgl, the floor shape of "Stencil Reflection fix"
inline constexpr int kFloorList = 7;
inline constexpr int kFloorV2Model = 8;  // ci2.kgl, the floor shape of "Floor v.2"
inline constexpr int kFloorV2List = 8;

// The book drawn one material at a time, each with its own picture: model slots 3, 4 and 5 hold
// materials 0, 1 and 2 alone, in display lists of the same numbers.
inline constexpr int kBookPartCount = 3;
constexpr int BookPartModel(int material) {
  return 3 + material;
}
constexpr int BookPartList(int material) {
  return 3 + material;
}
// The book's materials that show main picture 1 ("Cover") and main picture 2 ("Root").
inline constexpr int kCoverMaterial = 0;
inline constexpr int kRootMaterial = 2;

}  // namespace qe
