/*
 * Tests ReadCoverChanges, which reads a JSON object of changes against a given cover and returns a
 * CoverChanges. That result holds a changed copy of the cover, the items that need picture work,
 * the deleted indexes and the main picture names. The cover's own CoverToJson text must read back
 * as no change and leave every byte as it was, even for values the reader would refuse if they
 * were given as new ones. Only the keys that are given change anything, and an entry one past the
 * last item adds an item with AddItem's defaults. Bad input throws InputError, and its text begins
 * with the path of the offending key.
 */
#include "document/cover_changes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "app/error.h"
#include "document/cover_defaults.h"
#include "document/cover_items.h"
#include "document/cover_json.h"
#include "document/short_string.h"
#include "document_fixture.h"

namespace qe {
namespace {

using test::DocumentFixture;

// A cover with what a file may hold and the program would never write itself.
void MakeOddCover(DocumentFixture& f) {
  // The reset and AddItem leave reserved bytes alone, so those bytes keep 0xEE here. The
  // byte-for-byte round trip then fails if any reserved byte is lost.
  std::memset(&f.program.Cover, 0xEE, sizeof f.program.Cover);  // reserved bytes set
  ResetCoverDefaults(f.program);
  AddItem(f.program);
  AddItem(f.program);
  tCover& c = f.program.Cover;
  c.DrawWall = 7;  // true, but not 1
  // This is below the 0.2 ... 2 range that SizeY and SizeX refuse, yet the round trip must accept
  // it, because it equals the value the cover already holds.
  c.SizeZ = 1e-7f;
  // CoverToJson writes NaN as null, and a given null for SizeZ is refused. The round trip
  // therefore needs this null to read back as no change.
  c.ViewPanX = std::numeric_limits<float>::quiet_NaN();
  // 0.1 has no exact float. The printed text must parse back to the very same float, or the memcmp
  // below would differ.
  c.ViewSpin = 0.1f;
  // A given Method is refused outside 0 ... 6, but the {} entry for item 0 in the next test must
  // keep this 9 untouched.
  c.Items[0].Method = 9;  // out of range, as an old file may have it
  // The quote, backslash, control character and tab all have to survive the JSON escaping on the
  // way out and the unescaping on the way back.
  SetShortString(c.Items[1].TextLines[2], "Line \"two\"\\ \x01 tab\t");
  SetShortString(c.Items[1].ItemName, "Caf\xE9");  // Windows-1252, read as UTF-8 "Café"
  // Kind 1 makes this a text item. Changing it in the next test asks for its text to be drawn
  // again.
  c.Items[1].ItemKind = 1;
}

// Returns the InputError text, or "(taken)" when the JSON is accepted. One EXPECT_EQ then catches
// both a wrong message and a missing refusal. Any other exception type passes through and fails
// the test.
std::string Refusal(const std::string& json, const tCover& cover) {
  try {
    ReadCoverChanges(json, cover);
  } catch (const InputError& e) {
    return e.what();
  }
  return "(taken)";
}

// memcmp covers the whole record, including padding and reserved areas, so no field may be
// normalised on reading.
TEST(CoverChanges, TheCoversOwnJsonChangesNoByte) {
  DocumentFixture f;
  MakeOddCover(f);
  const tCover& c = f.program.Cover;
  const CoverChanges changes = ReadCoverChanges(CoverToJson(c), c);
  EXPECT_TRUE(changes.Empty());
  // changes.Cover owns the changed copy; the cover passed in is only read.
  EXPECT_EQ(std::memcmp(changes.Cover.get(), &c, sizeof c), 0);
}

TEST(CoverChanges, OnlyTheGivenFieldsChange) {
  DocumentFixture f;
  MakeOddCover(f);
  const tCover& c = f.program.Cover;
  // Entries in "Items" match items by place. {} leaves item 0 alone, the second entry changes item
  // 1, and the third, at index 2 (the old ItemCount), adds a new item.
  const CoverChanges changes = ReadCoverChanges(
      R"({"SizeX": 1.5, "DrawTable": true, "BackColor": 255, "ViewYaw": -30,
          "Items": [{}, {"PosY": 0.25, "TextLines": ["Hello"]}, {"Face": 4}]})",
      c);
  const tCover& after = *changes.Cover;
  EXPECT_FALSE(changes.Empty());
  EXPECT_EQ(after.SizeX, 1.5f);
  EXPECT_EQ(after.DrawTable, 1);
  EXPECT_EQ(after.DrawWall, 7);
  EXPECT_EQ(after.BackColor, 255u);
  EXPECT_EQ(after.ViewYaw, -30.0f);
  EXPECT_EQ(after.Items[0].Method, 9);
  EXPECT_EQ(after.Items[1].PosY, 0.25f);
  EXPECT_EQ(GetShortString(after.Items[1].TextLines[0]), "Hello");
  EXPECT_EQ(GetShortString(after.Items[1].TextLines[2]), "");
  // The entry past the last item adds one with the defaults.
  EXPECT_EQ(after.ItemCount, 3);
  EXPECT_EQ(after.Items[2].Face, 4);
  // The added item starts from AddItem's defaults, then takes the given Face.
  EXPECT_EQ(GetShortString(after.Items[2].ItemName), "unnamed item");
  // Reserved bytes stay.
  EXPECT_EQ(std::memcmp(after.Reserved292, c.Reserved292, sizeof c.Reserved292), 0);
  // The item reserved area survives as well, here for an item whose entry was {}.
  EXPECT_EQ(std::memcmp(after.Items[0].Reserved2108, c.Items[0].Reserved2108,
                        sizeof c.Items[0].Reserved2108),
            0);

  // The changed text item is drawn anew; the image item added has nothing to draw.
  ASSERT_EQ(changes.Items.size(), 1u);
  // Index is the item's place, and Items lists only items with picture work. Item 1 is a text item
  // whose text changed, so it is drawn anew. The added image item has no "Picture" to load, so it
  // is not listed.
  EXPECT_EQ(changes.Items[0].Index, 1);
  EXPECT_TRUE(changes.Items[0].DrawText);
}

// Starting with 4 items, two are deleted (0 and 3) and one is added at index 4, so "ItemCount"
// must be 4 - 2 + 1 = 3.
TEST(CoverChanges, PicturesDeletionsAndMainPictures) {
  DocumentFixture f;
  ResetCoverDefaults(f.program);
  for (int i = 0; i < 4; ++i) AddItem(f.program);
  const CoverChanges changes = ReadCoverChanges(
      R"({"Items": [{"Delete": true}, {"Picture": "a.png", "Autosize": true, "Face": 2},
                    {}, {"Delete": true}, {"ItemKind": 1, "TextLines": ["New"]}],
          "ItemCount": 3, "Cover": "front.jpg", "Table": "wood.png"})",
      f.program.Cover);
  // Deleting moves the later items down (see DeleteItem's tests). Taking 3 before 0 keeps index 0
  // naming the same item.
  EXPECT_EQ(changes.Deleted, (std::vector<int>{3, 0}));  // highest first
  ASSERT_EQ(changes.Items.size(), 2u);
  // Indexes are places in the JSON array, before deletions. That is why the added text item is 4
  // even though only 3 items remain.
  EXPECT_EQ(changes.Items[0].Index, 1);
  EXPECT_EQ(changes.Items[0].PictureFile, "a.png");
  EXPECT_TRUE(changes.Items[0].Autosize);
  EXPECT_EQ(changes.Items[1].Index, 4);
  EXPECT_TRUE(changes.Items[1].DrawText);
  // Slots 0 and 3 come from "Cover" and "Table". Slots with no key stay empty.
  EXPECT_EQ(changes.MainPictures[0], "front.jpg");
  EXPECT_EQ(changes.MainPictures[1], "");
  EXPECT_EQ(changes.MainPictures[3], "wood.png");
}

// Each message starts with the key's path, or with "the changes" for the whole object. JSON syntax
// and number errors pass through as the parser reports them.
TEST(CoverChanges, RefusalsNameTheKey) {
  DocumentFixture f;
  ResetCoverDefaults(f.program);
  for (int i = 0; i < 4; ++i) AddItem(f.program);
  // 129 bytes, one more than the 128 that ItemName may hold.
  const std::string longName(129, 'n');
  const struct {
    std::string Json;
    std::string Refusal;
  } cases[] = {
      {R"({"Items": [{}, {}, {}, {"Face": 7}]})", "Items[3].Face: must be 0 ... 5"},
      {R"({"Items": [{"Method": 7}]})", "Items[0].Method: must be 0 ... 6"},
      {R"({"Items": [{"AlphaMode": -1}]})", "Items[0].AlphaMode: must be 0 ... 6"},
      {R"({"Items": [{"Face": "front"}]})", "Items[0].Face: must be a whole number 0 ... 5"},
      {R"({"Items": [{"Face": 1.5}]})", "Items[0].Face: must be a whole number 0 ... 5"},
      {R"({"Items": [{"Colour": 1}]})", "Items[0].Colour: unknown key"},
      {R"({"Items": [{"ItemName": ")" + longName + R"("}]})",
       "Items[0].ItemName: must be at most 128 bytes long"},
      {R"({"Items": [{"TextLines": ["1","2","3","4","5","6","7","8","9","10","11","12"]}]})",
       "Items[0].TextLines: must be an array of at most 11 strings"},
      {R"({"Items": [{"TextLines": ["a", 2]}]})", "Items[0].TextLines[1]: must be a string"},
      {R"({"Items": [{"FontStyle": 16}]})",
       "Items[0].FontStyle: must be 0 ... 15 (1 bold, 2 italic, 4 underline, 8 strike-out)"},
      {R"({"Items": [{"FontColor": 16777216}]})",
       "Items[0].FontColor: must be a colour 0 ... 16777215 (0xBBGGRR)"},
      {R"({"Items": [{"Delete": true, "Face": 1}]})",
       "Items[0]: an item that is deleted takes no other key"},
      {R"({"Items": [{}, {}, {}, {}, {"Delete": true}]})",
       "Items[4].Delete: there is no such item to delete"},
      {R"({"Items": [{"Autosize": true}]})",
       "Items[0].Autosize: needs a \"Picture\" to take the size from"},
      {R"({"Items": [{"Picture": "a.png", "Autosize": true, "Width": 1}]})",
       "Items[0].Autosize: can't be given with Width or Height"},
      {R"({"Items": [{"ItemKind": 1, "Picture": "a.png"}]})",
       "Items[0].Picture: a text item's picture is drawn from its text"},
      {R"({"Items": [{"Picture": ""}]})", "Items[0].Picture: must be the name of a picture file"},
      {R"({"Items": [5]})", "Items[0]: must be an object"},
      {R"({"Items": {}})", "Items: must be an array"},
      {R"({"SizeX": 3})", "SizeX: must be 0.2 ... 2"},
      {R"({"SizeY": 0.1})", "SizeY: must be 0.2 ... 2"},
      {R"({"SizeZ": null})", "SizeZ: must be a number 0.2 ... 2"},
      {R"({"DrawTable": 1})", "DrawTable: must be true or false"},
      {R"({"QualityPasses": 12})", "QualityPasses: must be 8, 16, 32 or 64"},
      {R"({"ObjectKind": 2})", "ObjectKind: must be 0 ... 1"},
      {R"({"BackColor": -1})", "BackColor: must be a colour 0 ... 16777215 (0xBBGGRR)"},
      {R"({"BookName": "other"})",
       "BookName: the cover takes its name from its file; save it under another name instead"},
      {R"({"ItemCount": 5})",
       "ItemCount: must be 4, the number of items after the changes (it follows \"Items\")"},
      {R"({"Cover": 3})", "Cover: must be the name of a picture file"},
      {R"({"Zoom": 1})", "Zoom: unknown key"},
      {R"([1, 2])", "the changes: must be an object"},
      {R"({"SizeX": 1,)",
       "parse error at line 1, column 13: syntax error while parsing object key - unexpected "
       "end of input; expected string literal"},
      {R"({"SizeX": 1e400})", "number overflow parsing '1e400'"},
  };
  // << c.Json names the case that failed.
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.Json, f.program.Cover), c.Refusal) << c.Json;

  std::string tooMany = R"({"Items": [)";
  // 32 entries against 4 items would add 28, making 32 items, one more than the 31 a cover holds.
  for (int i = 0; i < 32; ++i) tooMany += i == 0 ? "{}" : ", {}";
  EXPECT_EQ(Refusal(tooMany + "]}", f.program.Cover), "Items: a cover holds at most 31 items");
}

}  // namespace
}  // namespace qe
