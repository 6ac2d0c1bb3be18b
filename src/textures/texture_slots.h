#pragma once
// The scene texture slots that the cover's own pictures fill.

namespace qe {

inline constexpr int kBackgroundSlot = 12;
inline constexpr int kTableSlot = 13;  // radial fade; the ring copy is in the next slot
inline constexpr int kTableRingSlot = 14;
inline constexpr int kCoverCopySlot = 18;  // a second copy of the "Cover" picture

// Item i's picture, and the two relief maps of the bump methods.
inline constexpr int kItemSlotBase = 50;
inline constexpr int kReliefSlotBase = 200;
inline constexpr int kInvertedReliefSlotBase = 300;

inline constexpr int ItemSlot(int i) {
  return kItemSlotBase + i;
}
inline constexpr int ReliefSlot(int i) {
  return kReliefSlotBase + i;
}
inline constexpr int InvertedReliefSlot(int i) {
  return kInvertedReliefSlotBase + i;
}

}  // namespace qe
