/*
 * Carries out the Main Control tabs' actions on the program's cover and the renderer's settings.
 * The cover stores its switches as bytes, so On and Byte convert at each boundary. Quality changes
 * clear HighQualityDone so that the high-quality picture is built again. The item-list handlers
 * keep SelectedItem and the Edit Item window in step, and they release or move textures in the
 * scene where items appear or disappear.
 */
#include "interaction/main_control_tabs.h"

#include <iterator>

#include "app/host.h"
#include "app/program.h"
#include "document/cover_codes.h"
#include "document/cover_items.h"
#include "engine/scene.h"
#include "engine/slot_plan.h"
#include "render/renderer.h"
#include "textures/delete_item_textures.h"
#include "textures/edit_item_window.h"

namespace qe {

namespace {

// Any nonzero byte counts as checked.
bool On(ByteBool value) {
  return value != 0;
}

ByteBool Byte(bool on) {
  return on ? 1 : 0;
}

}  // namespace

DocumentTabState CoverTabState(const tCover& cover) {
  DocumentTabState state;
  // Any other stored kind leaves ObjectKind empty, so the window keeps its current choice.
  if (cover.ObjectKind == int(ObjectKind::Box) || cover.ObjectKind == int(ObjectKind::Book))
    state.ObjectKind = cover.ObjectKind;
  state.Bars = {ProportionBarFor(cover.SizeX), ProportionBarFor(cover.SizeY),
                ProportionBarFor(cover.SizeZ)};
  state.DrawBackground = On(cover.DrawBackground);
  state.DrawTable = On(cover.DrawTable);
  state.DrawWall = On(cover.DrawWall);
  state.Shadow = On(cover.Shadow);
  state.Reflection = On(cover.Reflection);
  state.Chrome = On(cover.Chrome);
  return state;
}

void SetObjectKind(Program& program, int index) {
  program.Cover.ObjectKind = index;
}

void SetCoverCheck(Program& program, CoverCheck check, bool on) {
  tCover& cover = program.Cover;
  // A value outside the enumerators matches no case and changes nothing.
  switch (check) {
    case CoverCheck::DrawBackground:
      cover.DrawBackground = Byte(on);
      return;
    case CoverCheck::DrawTable:
      cover.DrawTable = Byte(on);
      return;
    case CoverCheck::DrawWall:
      cover.DrawWall = Byte(on);
      return;
    case CoverCheck::Shadow:
      cover.Shadow = Byte(on);
      return;
    case CoverCheck::HQTextureResizing:
      cover.HQTextureResizing = Byte(on);
      return;
    case CoverCheck::CutEdges:
      cover.CutEdges = Byte(on);
      return;
  }
}

void SetReflectionChecks(Renderer& renderer, const ReflectionChecks& checks) {
  tCover& cover = renderer.program.Cover;
  cover.Reflection = Byte(checks.Reflection);
  cover.Chrome = Byte(checks.Chrome);
  // These two are renderer settings, not cover fields, so they are not saved with the cover.
  renderer.Settings.StencilFloor = checks.StencilReflectionFix;
  renderer.Settings.FloorV2 = checks.FloorV2;
}

int QualityPassesAt(int item) {
  static constexpr int kPasses[] = {8, 16, 32, 64};
  // Example: item 2 gives 32 passes, while items -1 and 4 both give 8.
  if (item < 0 || item >= static_cast<int>(std::size(kPasses))) return kPasses[0];
  return kPasses[item];
}

void SetHighQuality(Program& program, bool on, int qualityItem) {
  tCover& cover = program.Cover;
  cover.QualityPasses = QualityPassesAt(qualityItem);
  cover.HighQuality = Byte(on);
  // Clearing the done flag makes the renderer start the high-quality passes again.
  cover.HighQualityDone = 0;
}

void SetQuality(Program& program, int item) {
  program.Cover.QualityPasses = QualityPassesAt(item);
  program.Cover.HighQualityDone = 0;
}

RgbColour BackColour(const tCover& cover) {
  const TColor c = cover.BackColor;
  // The red byte is the lowest. Example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
  return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
          static_cast<std::uint8_t>((c >> 16) & 0xFF)};
}

void SetBackColour(Program& program, const RgbColour& colour) {
  program.Cover.BackColor =
      TColor{colour.Red} | TColor{colour.Green} << 8 | TColor{colour.Blue} << 16;
}

void RequestAutosize(Program& program) {
  program.Flags.AutosizeRequest = true;
}

void ItemListClick(Program& program, int index) {
  // An index outside the items, such as -1 when nothing is under the click, keeps the current
  // selection.
  if (index < 0 || index >= program.Cover.ItemCount) return;
  program.SelectedItem = index;
  FillItemWindow(program, index);
}

bool AddListItem(Renderer& renderer) {
  Program& program = renderer.program;
  // AddItem selects the new item, so SelectedItem is the new index from here on.
  if (!AddItem(program)) return false;
  const int n = program.SelectedItem;
  // The new index may still hold textures from a deleted item or an earlier cover. Releasing the
  // picture and both relief slots keeps them from showing on the new item.
  for (const int slot : {ItemSlot(n), ItemReliefSlot(n), ItemInvertedReliefSlot(n)})
    renderer.scene.ReleaseTexture(slot);
  FillItemWindow(program, n);
  return true;
}

bool EditListItem(Program& program) {
  program.LogEvent("Edit item");
  return program.SelectedItem >= 0 && program.SelectedItem < program.Cover.ItemCount;
}

void DeleteListItem(Renderer& renderer) {
  PreparationHooks hooks;
  // The deletion passes a tick to this hook, and the frame-rate period of the renderer restarts
  // there.
  hooks.RestartFramePeriod = [&renderer](std::uint32_t tick) {
    renderer.FrameRate.PeriodStart = tick;
  };
  DeleteItemWithTextures(renderer.program, renderer.scene, hooks);
}

void ItemListRefilled(Program& program) {
  const int selected = program.SelectedItem;
  if (selected >= 0 && selected < program.Cover.ItemCount) FillItemWindow(program, selected);
}

}  // namespace qe
