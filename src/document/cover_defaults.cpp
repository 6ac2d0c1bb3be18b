/*
 * Fills a new cover and a newly added item with their starting values, setting the fixed-size
 * strings through SetShortString. ResetCoverDefaults leaves the camera fields, the window
 * geometry, Signature and the item records as they were.
 */
#include "document/cover_defaults.h"

#include "app/program.h"
#include "document/cover_codes.h"
#include "document/short_string.h"

namespace qe {

void ResetCoverDefaults(Program& program) {
  program.LogEvent("..New Book..");
  program.LogEvent("Setting default parameters");
  tCover& c = program.Cover;
  c.ObjectKind = int(ObjectKind::Book);
  SetShortString(c.BookName, "unnamed");
  // Only the count is cleared. The item records keep their old bytes until AddItem writes defaults
  // over the next one it uses.
  c.ItemCount = 0;
  c.DrawBackground = 0;
  c.DrawTable = 0;
  c.DrawWall = 0;
  c.Reflection = 0;
  c.Shadow = 0;
  c.HighQuality = 0;
  c.HighQualityDone = 0;
  c.Reserved272 = 0;
  c.QualityPasses = 8;
  c.Chrome = 0;
  c.HQTextureResizing = 0;
  c.CutEdges = 0;
  c.BackColor = 0xFFFFFF;
  c.SizeX = 1.0f;
  c.SizeY = 1.0f;
  c.SizeZ = 1.0f;
  c.BackPictureWidth = 1024;
  c.BackPictureHeight = 768;
}

void SetItemDefaults(tCoverItem& item) {
  SetShortString(item.ItemName, "unnamed item");
  item.ItemKind = int(ItemKind::Image);
  item.Face = int(Face::Front);
  SetShortString(item.PicturePath, "");
  item.PosX = 0;
  item.PosY = 0;
  item.Width = 1.0f;
  item.Height = 1.0f;
  item.Angle = 0;
  item.Method = int(TexturingMethod::Normal);
  item.AlphaMode = int(AlphaMode::Normal);
  SetShortString(item.FontName, "Arial");
  item.FontSize = 26;
  item.FontStyle = 0;
  item.FontColor = 0xFFFFFF;
  // Every text line is emptied, so a new item starts with no text whatever its record held before.
  for (auto& line : item.TextLines) SetShortString(line, "");
}

}  // namespace qe
