#pragma once
// What the Main Control window's document tabs (Main, Text/Images, Background, Render) do to the
// cover and the settings, without the window: the window turns its events into these calls and
// shows what CoverTabState gives.

#include <cstdint>
#include <optional>

#include "document/cover.h"
#include "render/apply_settings.h"

namespace qe {

struct Program;
struct Renderer;

// The controls of the tabs as a cover sets them.
struct DocumentTabState {
  // "BOX" 0, "BOOK" 1; nothing for a kind that is neither, which leaves the choice shown.
  std::optional<int> ObjectKind;
  ProportionBars Bars;
  bool DrawBackground = false;
  bool DrawTable = false;
  bool DrawWall = false;
  bool Shadow = false;
  bool Reflection = false;
  bool Chrome = false;
  // "High quality rendering" always shows unchecked.
};

DocumentTabState CoverTabState(const tCover& cover);

// "BOX" / "BOOK".
void SetObjectKind(Program& program, int index);

// The check boxes that copy themselves into one cover field.
enum class CoverCheck { DrawBackground, DrawTable, DrawWall, Shadow, HQTextureResizing, CutEdges };
void SetCoverCheck(Program& program, CoverCheck check, bool on);

// "Reflection" and the three boxes that Ctrl+Enter shows share one click handler, which reads all
// four: the first two are the cover's, the last two settings of the renderer.
struct ReflectionChecks {
  bool Reflection = false;
  bool Chrome = false;
  bool StencilReflectionFix = false;
  bool FloorV2 = false;
};
void SetReflectionChecks(Renderer& renderer, const ReflectionChecks& checks);

// "Quality" item 0 ... 3 gives 8, 16, 32 or 64 passes; another item gives 8.
int QualityPassesAt(int item);

// "High quality rendering": the passes of "Quality", the mode, and a new picture.
void SetHighQuality(Program& program, bool on, int qualityItem);
// "Quality": the passes, and a new picture if the mode is on.
void SetQuality(Program& program, int item);

// "Select back color": the colour as the cover stores it (0x00BBGGRR), and back.
struct RgbColour {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
};
RgbColour BackColour(const tCover& cover);
void SetBackColour(Program& program, const RgbColour& colour);

// "Autosize output window": the next frame sizes the main window to the background picture.
void RequestAutosize(Program& program);

// A click in the item list: the clicked item becomes the program's and the Edit Item window's.
// An index outside the items selects nothing.
void ItemListClick(Program& program, int index);

// "ADD": a new item with the defaults, selected and shown in the Edit Item window. It starts
// without a picture, even where a deleted or earlier cover's item left its textures. Returns
// false when the cover is full (the user was told).
bool AddListItem(Renderer& renderer);

// "EDIT": logs the click; true when an item is selected, whose window is then to be shown.
bool EditListItem(Program& program);

// "DELETE": the selected item goes, the later ones move down with their pictures and textures;
// the list is refilled. Needs the GL context current.
void DeleteListItem(Renderer& renderer);

// After the list was refilled: the Edit Item window shows the selected item (item 0), if any.
void ItemListRefilled(Program& program);

}  // namespace qe
