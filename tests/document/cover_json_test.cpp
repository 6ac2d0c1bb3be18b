/*
 * Tests CoverToJson, which writes a cover record as JSON text. Every field except the reserved
 * ones appears under its own name in record order, with the items nested under "Items". Flags are
 * written as true or false, numbers in a short form that reads back to the same float, NaN and
 * infinity as null, and strings with JSON escapes. The text ends with a newline.
 */
#include "document/cover_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "document/cover_defaults.h"
#include "document/cover_items.h"
#include "document/short_string.h"
#include "document_fixture.h"

namespace qe {
namespace {

using test::DocumentFixture;

// A plain substring search, so a fragment must match the exact spacing CoverToJson writes.
bool Has(const std::string& json, const std::string& fragment) {
  return json.find(fragment) != std::string::npos;
}

TEST(CoverJson, FieldsInRecordOrderWithTheirJsonTypes) {
  DocumentFixture f;
  // Reserved areas hold non-zero bytes here, yet no "Reserved" key may appear.
  std::memset(&f.program.Cover, 0xEE, sizeof f.program.Cover);  // reserved bytes set
  ResetCoverDefaults(f.program);
  AddItem(f.program);
  tCover& c = f.program.Cover;
  // Any non-zero flag is written as true.
  c.DrawWall = 7;
  // 0.1f prints as "0.1", the shortest text that gives back the same float.
  c.SizeY = 0.1f;
  // Small values use exponent form, written here as "1e-07".
  c.SizeZ = 1e-7f;
  c.ViewPanX = std::numeric_limits<float>::quiet_NaN();
  // Infinity becomes null, the same as NaN, since JSON has no number for either.
  c.ViewPanY = -std::numeric_limits<float>::infinity();
  c.WindowLeft = -12;
  SetShortString(c.Items[0].TextLines[2], "Line \"two\"\\ \x01 tab\t");
  SetShortString(c.Items[0].ItemName, "Caf\xC3\xA9");
  // 1 bold | 2 italic = 3, written as a plain number.
  c.Items[0].FontStyle = fsBold | fsItalic;

  const std::string json = CoverToJson(c);

  const char* keys[] = {"BookName",
                        "ObjectKind",
                        "DrawBackground",
                        "DrawTable",
                        "DrawWall",
                        "Reflection",
                        "Shadow",
                        "HighQuality",
                        "HighQualityDone",
                        "QualityPasses",
                        "BackColor",
                        "SizeX",
                        "SizeY",
                        "SizeZ",
                        "Chrome",
                        "HQTextureResizing",
                        "CutEdges",
                        "ViewSpin",
                        "ViewRoll",
                        "ViewYaw",
                        "ViewPitch",
                        "ViewZoom",
                        "ViewPanX",
                        "ViewPanY",
                        "ViewPanZ",
                        "WindowWidth",
                        "WindowHeight",
                        "WindowLeft",
                        "WindowTop",
                        "BackPictureWidth",
                        "BackPictureHeight",
                        "Signature",
                        "ItemCount",
                        "Items",
                        "ItemName",
                        "ItemKind",
                        "Face",
                        "PosX",
                        "PosY",
                        "Width",
                        "Height",
                        "Angle",
                        "Method",
                        "AlphaMode",
                        "PicturePath",
                        "TextLines",
                        "FontName",
                        "FontStyle",
                        "FontSize",
                        "FontColor"};
  // Each key is searched from the previous match onward, so a key written before the one listed
  // ahead of it is reported missing or out of order. Item keys are looked for after "Items".
  std::size_t at = 0;
  for (const char* key : keys) {
    // The quotes and ": " keep "Width" from matching inside "WindowWidth" or "BackPictureWidth".
    const std::size_t next = json.find(std::string("\"") + key + "\": ", at);
    ASSERT_NE(next, std::string::npos) << key << " missing or out of order";
    at = next;
  }
  EXPECT_FALSE(Has(json, "Reserved"));
  EXPECT_TRUE(Has(json, "\"BookName\": \"unnamed\""));
  EXPECT_TRUE(Has(json, "\"DrawWall\": true"));
  EXPECT_TRUE(Has(json, "\"DrawTable\": false"));
  EXPECT_TRUE(Has(json, "\"BackColor\": 16777215"));
  // The trailing comma shows 1.0f is written as "1" with nothing after it.
  EXPECT_TRUE(Has(json, "\"SizeX\": 1,"));
  EXPECT_TRUE(Has(json, "\"SizeY\": 0.1,"));
  EXPECT_TRUE(Has(json, "\"SizeZ\": 1e-07,"));
  EXPECT_TRUE(Has(json, "\"ViewPanX\": null"));
  EXPECT_TRUE(Has(json, "\"ViewPanY\": null"));
  EXPECT_TRUE(Has(json, "\"WindowLeft\": -12"));
  EXPECT_TRUE(Has(json, "\"ItemCount\": 1"));
  EXPECT_TRUE(Has(json, "\"ItemName\": \"Caf\xC3\xA9\""));
  EXPECT_TRUE(
      Has(json, "\"TextLines\": [\"\", \"\", \"Line \\\"two\\\"\\\\ \\u0001 tab\\t\", \"\""));
  EXPECT_TRUE(Has(json, "\"FontStyle\": 3"));
  EXPECT_TRUE(Has(json, "\"FontColor\": 16777215"));
  EXPECT_EQ(json.back(), '\n');
}

TEST(CoverJson, FloatsReadBackExactly) {
  tCover c{};
  const float values[] = {0.3f, 1.0f / 3.0f, 123456.78f, -2.5e-30f, 3.4028235e38f};
  for (const float v : values) {
    c.SizeX = v;
    const std::string json = CoverToJson(c);
    // 9 is the length of "\"SizeX\": ", so at points at the first character of the number.
    const std::size_t at = json.find("\"SizeX\": ") + 9;
    const std::string text = json.substr(at, json.find(',', at) - at);
    // strtof gives back exactly the float written, including the largest finite float and a tiny
    // negative value.
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
  }
}

// A zeroed cover has ItemCount 0, so the item list is written empty.
TEST(CoverJson, AnEmptyCoverHasAnEmptyItemList) {
  tCover c{};
  EXPECT_TRUE(Has(CoverToJson(c), "\"Items\": []"));
}

}  // namespace
}  // namespace qe
