/*
 * Applies a JSON change set to a copy of a tCover. ReadCoverChanges parses the text, copies the
 * cover into a CoverChanges and runs one ObjectReader over the top object and one over each item
 * entry. A reader writes accepted values straight into the packed record by offset. It sets the
 * shared changed flag only when a stored value differs, and throws InputError naming the JSON path
 * on a wrong type, a value out of range or an unknown key. Entries past ItemCount append items
 * with defaults, deletions are collected, picture and text work is queued, and a given ItemCount
 * is checked last.
 */
#include "document/cover_changes.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "app/error.h"
#include "document/cover_defaults.h"
#include "document/short_string.h"
#include "document/text_encoding.h"

namespace qe {

namespace {

using nlohmann::json;

// A colour is 24-bit 0xBBGGRR, so the high byte must stay 0.
constexpr std::int64_t kColourMax = 0xFFFFFF;
constexpr std::int64_t kSideMax = 16384;
constexpr std::size_t kTextLines = 11;
// The position in this array is the index into MainPictures: "Background" fills MainPictures[2].
const char* const kMainPictureKeys[] = {"Cover", "Root", "Background", "Table"};

// The fields of the packed record are reached by offset: packed members can't be referred to.
template <typename T>
T Get(const void* record, std::size_t offset) {
  // memcpy reaches a field of the packed record without forming a reference to a misaligned
  // member; T must be trivially copyable.
  T value;
  std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
  return value;
}

template <typename T>
void Put(void* record, std::size_t offset, T value) {
  std::memcpy(static_cast<char*>(record) + offset, &value, sizeof value);
}

// One JSON object read against one record: every key must be taken by some field.
class ObjectReader {
 public:
  // changed is bound by reference: an item entry's local flag, or FieldsChanged for the top
  // object.
  ObjectReader(const json& object, std::string path, void* record, bool& changed)
      : object_(object), path_(std::move(path)), record_(record), changed_(changed) {
    // The top object has an empty path, so its error is reported as "the changes".
    if (!object_.is_object()) Refuse(path_.empty() ? "the changes" : path_, "must be an object");
  }

  [[noreturn]] static void Refuse(const std::string& where, const std::string& why) {
    throw InputError(where + ": " + why);
  }

  std::string PathOf(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
  }

  // The key is marked as taken even when it is absent, so RefuseUnknownKeys objects only to keys
  // that no reader asked for.
  const json* Take(const std::string& key) {
    taken_.insert(key);
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
  }

  // Has does not mark the key, so it can ask again about a key already taken.
  bool Has(const std::string& key) const { return object_.contains(key); }

  void Bool(const char* key, std::size_t offset) {
    const json* value = Take(key);
    if (value == nullptr) return;
    if (!value->is_boolean()) Refuse(PathOf(key), "must be true or false");
    // Any byte but 0 reads as true and is left as it is.
    if ((Get<std::uint8_t>(record_, offset) != 0) == value->get<bool>()) return;
    Put<std::uint8_t>(record_, offset, value->get<bool>() ? 1 : 0);
    changed_ = true;
  }

  void Int(const char* key, std::size_t offset, std::int64_t low, std::int64_t high) {
    const json* value = Take(key);
    if (value == nullptr) return;
    const std::string range = Range(low, high);
    if (!value->is_number_integer()) Refuse(PathOf(key), "must be a whole number " + range);
    // An unsigned value above the int64 maximum is refused here, before get<std::int64_t> could
    // wrap it.
    if (value->is_number_unsigned() &&
        value->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
      Refuse(PathOf(key), "must be " + range);
    const std::int64_t number = value->get<std::int64_t>();
    // A value equal to the stored one passes before the range check, so a file value outside low
    // ... high can be given back unchanged: stored Method 9 with "Method": 9 passes, while 10 is
    // refused.
    if (number == Get<std::int32_t>(record_, offset)) return;
    if (number < low || number > high) Refuse(PathOf(key), "must be " + range);
    Put<std::int32_t>(record_, offset, static_cast<std::int32_t>(number));
    changed_ = true;
  }

  void Colour(const char* key, std::size_t offset) {
    const json* value = Take(key);
    if (value == nullptr) return;
    const std::string why = "must be a colour 0 ... 16777215 (0xBBGGRR)";
    if (!value->is_number_integer()) Refuse(PathOf(key), why);
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(kColourMax))
      Refuse(PathOf(key), why);
    const std::int64_t number = value->get<std::int64_t>();
    // As with Int, the stored colour passes before the range check.
    if (number == std::int64_t(Get<std::uint32_t>(record_, offset))) return;
    if (number < 0 || number > kColourMax) Refuse(PathOf(key), why);
    Put<std::uint32_t>(record_, offset, static_cast<std::uint32_t>(number));
    changed_ = true;
  }

  // Reals are compared as the 32-bit floats they become; null stands for a value that is not a
  // number and is taken only for one.
  void Real(const char* key, std::size_t offset, double low, double high) {
    const json* value = Take(key);
    if (value == nullptr) return;
    const float current = Get<float>(record_, offset);
    const std::string range = RealRange(low, high);
    // nlohmann writes NaN and infinity as null, so null is accepted only while the stored float is
    // not finite.
    if (value->is_null() && !std::isfinite(current)) return;
    if (!value->is_number()) Refuse(PathOf(key), "must be a number " + range);
    const double number = value->get<double>();
    const auto wanted = static_cast<float>(number);
    // The comparison is by bits after rounding to float: 0.1 from the JSON equals a stored 0.1f,
    // while -0.0 against 0.0 counts as a change.
    if (std::bit_cast<std::uint32_t>(wanted) == std::bit_cast<std::uint32_t>(current)) return;
    // The range is checked on the double; for ±kAny only finiteness remains.
    if (!std::isfinite(wanted) || number < low || number > high)
      Refuse(PathOf(key), "must be " + range);
    Put<float>(record_, offset, wanted);
    changed_ = true;
  }

  template <std::size_t N>
  void String(const char* key, ShortString<N>& field) {
    const json* value = Take(key);
    if (value != nullptr) StoreString(PathOf(key), *value, field);
  }

  template <std::size_t N>
  void StoreString(const std::string& where, const json& value, ShortString<N>& field) {
    if (!value.is_string()) Refuse(where, "must be a string");
    const std::string& text = value.get_ref<const std::string&>();
    if (text == GetShortString(field)) return;
    // N counts bytes, not characters: "é" in UTF-8 takes 2 of them.
    if (text.size() > N) Refuse(where, "must be at most " + std::to_string(N) + " bytes long");
    SetShortString(field, text);
    changed_ = true;
  }

  // A field the program keeps itself: given, it must be what the cover holds.
  void Kept(const char* key, const std::string& current, const char* why) {
    const json* value = Take(key);
    if (value == nullptr) return;
    // The JSON must repeat the current text exactly; any other string, or any other type, is
    // refused.
    if (!value->is_string() || value->get_ref<const std::string&>() != current)
      Refuse(PathOf(key), why);
  }

  // A field the program writes itself (the item's picture file, the signature): any text is
  // taken and changes nothing, so one cover's JSON serves another.
  void Ignored(const char* key) {
    const json* value = Take(key);
    if (value != nullptr && !value->is_string()) Refuse(PathOf(key), "must be a string");
  }

  void RefuseUnknownKeys() const {
    // Run after every Take for the object, since keys taken later would otherwise be reported as
    // unknown.
    for (const auto& [key, value] : object_.items())
      if (taken_.count(key) == 0) Refuse(PathOf(key), "unknown key");
  }

  void MarkChanged() { changed_ = true; }

 private:
  static std::string Range(std::int64_t low, std::int64_t high) {
    return std::to_string(low) + " ... " + std::to_string(high);
  }
  static std::string RealRange(double low, double high) {
    // Open ranges print "(finite)", giving "must be a number (finite)".
    if (!std::isfinite(low)) return "(finite)";
    char text[48];
    // This prints, for example, "0.2 ... 2" and "0.0001 ... 10000".
    std::snprintf(text, sizeof text, "%g ... %g", low, high);
    return text;
  }

  const json& object_;
  std::string path_;
  void* record_;
  bool& changed_;
  std::set<std::string> taken_;
};

// ±kAny as a range leaves only the finiteness check.
constexpr double kAny = std::numeric_limits<double>::infinity();

void ReadItemFields(ObjectReader& r, tCoverItem& item) {
  r.String("ItemName", item.ItemName);
  r.Int("ItemKind", offsetof(tCoverItem, ItemKind), 0, 1);
  r.Int("Face", offsetof(tCoverItem, Face), 0, 5);
  r.Real("PosX", offsetof(tCoverItem, PosX), -kAny, kAny);
  r.Real("PosY", offsetof(tCoverItem, PosY), -kAny, kAny);
  r.Real("Width", offsetof(tCoverItem, Width), -kAny, kAny);
  r.Real("Height", offsetof(tCoverItem, Height), -kAny, kAny);
  r.Real("Angle", offsetof(tCoverItem, Angle), -kAny, kAny);
  r.Int("Method", offsetof(tCoverItem, Method), 0, 6);
  r.Int("AlphaMode", offsetof(tCoverItem, AlphaMode), 0, 6);
  r.Ignored("PicturePath");
  if (const json* lines = r.Take("TextLines")) {
    const std::string where = r.PathOf("TextLines");
    if (!lines->is_array() || lines->size() > kTextLines)
      ObjectReader::Refuse(where, "must be an array of at most 11 strings");
    for (std::size_t j = 0; j < kTextLines; ++j)
      r.StoreString(where + "[" + std::to_string(j) + "]",
                    j < lines->size() ? (*lines)[j] : json(""), item.TextLines[j]);
  }
  r.String("FontName", item.FontName);
  // Unlike Int, the stored style has no exemption here: any value given must lie within 0 ... 15.
  if (const json* style = r.Take("FontStyle")) {
    if (!style->is_number_integer() || style->get<std::int64_t>() < 0 ||
        style->get<std::int64_t>() > 15)
      ObjectReader::Refuse(r.PathOf("FontStyle"),
                           "must be 0 ... 15 (1 bold, 2 italic, 4 underline, 8 strike-out)");
    if (style->get<std::int64_t>() != item.FontStyle) {
      item.FontStyle = static_cast<std::uint8_t>(style->get<std::int64_t>());
      r.MarkChanged();
    }
  }
  r.Int("FontSize", offsetof(tCoverItem, FontSize), 1, 1000);
  r.Colour("FontColor", offsetof(tCoverItem, FontColor));
}

// TextChanged compares the fields a text item's picture is drawn from; ItemKind is among them, so
// turning an image item into text redraws it.
bool TextChanged(const tCoverItem& before, const tCoverItem& after) {
  for (std::size_t j = 0; j < kTextLines; ++j)
    if (GetShortString(before.TextLines[j]) != GetShortString(after.TextLines[j])) return true;
  return GetShortString(before.FontName) != GetShortString(after.FontName) ||
         before.FontStyle != after.FontStyle || before.FontSize != after.FontSize ||
         before.FontColor != after.FontColor || before.ItemKind != after.ItemKind;
}

// One entry of "Items"; returns true when it deletes its item.
bool ReadItem(const json& entry, int i, bool added, CoverChanges& changes) {
  const std::string path = "Items[" + std::to_string(i) + "]";
  tCoverItem& item = changes.Cover->Items[i];
  // Defaults are applied before `before` is copied, so a new item is compared against its
  // defaults.
  if (added) SetItemDefaults(item);
  const tCoverItem before = item;
  bool changed = added;
  ObjectReader r(entry, path, &item, changed);
  // "Delete": false falls through to the normal reading of the entry.
  if (const json* del = r.Take("Delete")) {
    if (!del->is_boolean()) ObjectReader::Refuse(r.PathOf("Delete"), "must be true or false");
    if (del->get<bool>()) {
      if (added) ObjectReader::Refuse(r.PathOf("Delete"), "there is no such item to delete");
      // entry.size() counts the keys, Delete among them, so only {"Delete": true} gives 1.
      if (entry.size() != 1)
        ObjectReader::Refuse(path, "an item that is deleted takes no other key");
      return true;
    }
  }
  ReadItemFields(r, item);

  ItemWork work;
  work.Index = i;
  work.Path = path;
  work.Added = added;
  // Has is used because ReadItemFields has already taken Width and Height.
  work.WidthGiven = r.Has("Width");
  work.HeightGiven = r.Has("Height");
  if (const json* picture = r.Take("Picture")) {
    if (!picture->is_string() || picture->get_ref<const std::string&>().empty())
      ObjectReader::Refuse(r.PathOf("Picture"), "must be the name of a picture file");
    work.PictureFile = picture->get<std::string>();
  }
  if (const json* autosize = r.Take("Autosize")) {
    if (!autosize->is_boolean())
      ObjectReader::Refuse(r.PathOf("Autosize"), "must be true or false");
    work.Autosize = autosize->get<bool>();
  }
  r.RefuseUnknownKeys();

  // The rules below look at ItemKind after this entry's change, so changing the kind and giving a
  // picture are judged together.
  const bool text = item.ItemKind == 1;
  if (text && !work.PictureFile.empty())
    ObjectReader::Refuse(r.PathOf("Picture"), "a text item's picture is drawn from its text");
  if (work.Autosize && work.PictureFile.empty())
    ObjectReader::Refuse(r.PathOf("Autosize"), "needs a \"Picture\" to take the size from");
  if (work.Autosize && (r.Has("Width") || r.Has("Height")))
    ObjectReader::Refuse(r.PathOf("Autosize"), "can't be given with Width or Height");
  // Text is drawn for a new text item, or when its lines, font or kind changed.
  work.DrawText = text && (added || TextChanged(before, item));
  if (!work.PictureFile.empty() || work.DrawText) {
    changes.Items.push_back(work);
    changed = true;
  }
  // The item's flag carries over into the cover's FieldsChanged.
  if (changed) changes.FieldsChanged = true;
  return false;
}

void ReadItems(const json& items, CoverChanges& changes) {
  if (!items.is_array()) ObjectReader::Refuse("Items", "must be an array");
  tCover& cover = *changes.Cover;
  // The count is read before the loop, so the entries at k >= count are the new items.
  const int count = cover.ItemCount;
  if (items.size() > std::size_t(kMaxItems))
    ObjectReader::Refuse("Items", "a cover holds at most 31 items");
  for (std::size_t k = 0; k < items.size(); ++k) {
    const int i = static_cast<int>(k);
    const bool added = i >= count;
    // ItemCount rises one entry at a time, ending at the larger of the old count and the number of
    // entries; items past the last entry are left as they are.
    if (added) cover.ItemCount = i + 1;
    // Inserting at the front keeps Deleted in descending order (deleting 1 and 4 gives 4, 1), so
    // removing them front to back never shifts an index still to come.
    if (ReadItem(items[k], i, added, changes)) changes.Deleted.insert(changes.Deleted.begin(), i);
  }
}

void ReadMainPictureKeys(ObjectReader& r, CoverChanges& changes) {
  for (std::size_t n = 0; n < std::size(kMainPictureKeys); ++n) {
    const json* file = r.Take(kMainPictureKeys[n]);
    if (file == nullptr) continue;
    if (!file->is_string() || file->get_ref<const std::string&>().empty())
      ObjectReader::Refuse(kMainPictureKeys[n], "must be the name of a picture file");
    changes.MainPictures[n] = file->get<std::string>();
  }
}

}  // namespace

bool CoverChanges::Empty() const {
  // A main picture name alone is enough to count as a change.
  if (FieldsChanged || !Items.empty() || !Deleted.empty()) return false;
  for (const std::string& file : MainPictures)
    if (!file.empty()) return false;
  return true;
}

CoverChanges ReadCoverChanges(std::string_view text, const tCover& cover) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& e) {
    // Bad syntax, and a number too large for a double ("1e400"), which the library reports as
    // out of range. Its text after the "[json.exception...] " tag names the place: "parse error
    // at line 2, column 5: ...".
    std::string why = e.what();
    const std::size_t tag = why.find("] ");
    // The tag is stripped only when the message starts with "[json.exception."; otherwise the
    // message is passed on whole.
    throw InputError(why.rfind("[json.exception.", 0) == 0 && tag != std::string::npos
                         ? why.substr(tag + 2)
                         : why);
  }
  CoverChanges changes;
  // All edits go to this copy, so a throw leaves the caller's cover as it was.
  changes.Cover = std::make_unique<tCover>(cover);
  tCover& c = *changes.Cover;
  ObjectReader r(document, "", &c, changes.FieldsChanged);
  r.Kept("BookName", GetShortString(c.BookName),
         "the cover takes its name from its file; save it under another name instead");
  r.Int("ObjectKind", offsetof(tCover, ObjectKind), 0, 1);
  r.Bool("DrawBackground", offsetof(tCover, DrawBackground));
  r.Bool("DrawTable", offsetof(tCover, DrawTable));
  r.Bool("DrawWall", offsetof(tCover, DrawWall));
  r.Bool("Reflection", offsetof(tCover, Reflection));
  r.Bool("Shadow", offsetof(tCover, Shadow));
  r.Bool("HighQuality", offsetof(tCover, HighQuality));
  r.Bool("HighQualityDone", offsetof(tCover, HighQualityDone));
  // The stored pass count is also accepted, even when it is not one of the four: a stored 12 with
  // "QualityPasses": 12 passes.
  if (const json* passes = r.Take("QualityPasses")) {
    const bool allowed = passes->is_number_integer() &&
                         (passes->get<std::int64_t>() == c.QualityPasses ||
                          passes->get<std::int64_t>() == 8 || passes->get<std::int64_t>() == 16 ||
                          passes->get<std::int64_t>() == 32 || passes->get<std::int64_t>() == 64);
    if (!allowed) ObjectReader::Refuse("QualityPasses", "must be 8, 16, 32 or 64");
    if (passes->get<std::int64_t>() != c.QualityPasses) {
      c.QualityPasses = static_cast<std::int32_t>(passes->get<std::int64_t>());
      r.MarkChanged();
    }
  }
  r.Colour("BackColor", offsetof(tCover, BackColor));
  r.Real("SizeX", offsetof(tCover, SizeX), 0.2, 2.0);
  r.Real("SizeY", offsetof(tCover, SizeY), 0.2, 2.0);
  r.Real("SizeZ", offsetof(tCover, SizeZ), 0.2, 2.0);
  r.Bool("Chrome", offsetof(tCover, Chrome));
  r.Bool("HQTextureResizing", offsetof(tCover, HQTextureResizing));
  r.Bool("CutEdges", offsetof(tCover, CutEdges));
  r.Real("ViewSpin", offsetof(tCover, ViewSpin), -kAny, kAny);
  r.Real("ViewRoll", offsetof(tCover, ViewRoll), -kAny, kAny);
  r.Real("ViewYaw", offsetof(tCover, ViewYaw), -kAny, kAny);
  r.Real("ViewPitch", offsetof(tCover, ViewPitch), -kAny, kAny);
  r.Real("ViewZoom", offsetof(tCover, ViewZoom), 0.0001, 10000);
  r.Real("ViewPanX", offsetof(tCover, ViewPanX), -kAny, kAny);
  r.Real("ViewPanY", offsetof(tCover, ViewPanY), -kAny, kAny);
  r.Real("ViewPanZ", offsetof(tCover, ViewPanZ), -kAny, kAny);
  r.Int("WindowWidth", offsetof(tCover, WindowWidth), 0, kSideMax);
  r.Int("WindowHeight", offsetof(tCover, WindowHeight), 0, kSideMax);
  r.Int("WindowLeft", offsetof(tCover, WindowLeft), -kSideMax, kSideMax);
  r.Int("WindowTop", offsetof(tCover, WindowTop), -kSideMax, kSideMax);
  r.Int("BackPictureWidth", offsetof(tCover, BackPictureWidth), 0, kSideMax);
  r.Int("BackPictureHeight", offsetof(tCover, BackPictureHeight), 0, kSideMax);
  r.Ignored("Signature");
  // ItemCount is taken here but checked only after Items, because it must match the count after
  // additions and deletions.
  const json* count = r.Take("ItemCount");
  if (const json* items = r.Take("Items")) ReadItems(*items, changes);
  ReadMainPictureKeys(r, changes);
  r.RefuseUnknownKeys();

  // For example, a cover of 3 items and an Items array of 5 entries, one of them deleted, give
  // ItemCount 5 and after 4.
  const int after = c.ItemCount - static_cast<int>(changes.Deleted.size());
  if (count != nullptr && (!count->is_number_integer() || count->get<std::int64_t>() != after))
    ObjectReader::Refuse("ItemCount", "must be " + std::to_string(after) +
                                          ", the number of items after the changes (it follows "
                                          "\"Items\")");
  return changes;
}

}  // namespace qe
