/*
 * Writes the cover as indented JSON text. ObjectWriter appends "key": value pairs to one shared
 * string and handles the commas and indentation. Quoted and Real turn strings and floats into JSON
 * literals. CoverToJson writes the cover's fields and then an "Items" array, which it builds by
 * hand, with one nested object per item from WriteItem. Each ObjectWriter opens its brace when it
 * is constructed and must be closed with End.
 */
#include "document/cover_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "document/short_string.h"

namespace qe {

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

// JSON has no literal for NaN or infinity, so these are written as null. std::to_chars without a
// precision gives the shortest text that reads back as the same float, e.g. 0.1f gives "0.1".
std::string Real(float value) {
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Writes "key": value pairs at one indentation, with the commas between them.
class ObjectWriter {
 public:
  // The opening brace is written at once, and End writes the closing one, so each writer needs
  // exactly one End after its keys.
  ObjectWriter(std::string& out, int indent) : out_(out), indent_(indent) { out_ += "{"; }

  void Key(const char* key) {
    // The first key is preceded by a newline only, and every later key by a comma and a newline,
    // so no trailing comma is written.
    out_ += first_ ? "\n" : ",\n";
    first_ = false;
    // Members sit two spaces deeper than the object's own braces.
    out_.append(indent_ + 2, ' ');
    out_ += Quoted(key) + ": ";
  }
  void Raw(const char* key, const std::string& value) {
    Key(key);
    out_ += value;
  }
  void Int(const char* key, long long value) { Raw(key, std::to_string(value)); }
  // Any nonzero byte is written as true, not only 1.
  void Bool(const char* key, std::uint8_t value) { Raw(key, value != 0 ? "true" : "false"); }
  void Float(const char* key, float value) { Raw(key, Real(value)); }
  template <std::size_t N>
  void String(const char* key, const ShortString<N>& value) {
    Raw(key, Quoted(GetShortString(value)));
  }
  void End() {
    out_ += "\n";
    out_.append(indent_, ' ');
    out_ += "}";
  }

 private:
  std::string& out_;
  int indent_;
  bool first_ = true;
};

// indent is the depth of the item's braces. CoverToJson passes 4 to match the four spaces it
// writes before each item.
void WriteItem(std::string& out, const tCoverItem& item, int indent) {
  ObjectWriter o(out, indent);
  o.String("ItemName", item.ItemName);
  o.Int("ItemKind", item.ItemKind);
  o.Int("Face", item.Face);
  o.Float("PosX", item.PosX);
  o.Float("PosY", item.PosY);
  o.Float("Width", item.Width);
  o.Float("Height", item.Height);
  o.Float("Angle", item.Angle);
  o.Int("Method", item.Method);
  o.Int("AlphaMode", item.AlphaMode);
  o.String("PicturePath", item.PicturePath);
  std::string lines = "[";
  // All text line slots are written, whatever the item's kind and even when empty.
  for (std::size_t j = 0; j < std::size(item.TextLines); ++j) {
    if (j > 0) lines += ", ";
    lines += Quoted(GetShortString(item.TextLines[j]));
  }
  o.Raw("TextLines", lines + "]");
  o.String("FontName", item.FontName);
  o.Int("FontStyle", item.FontStyle);
  o.Int("FontSize", item.FontSize);
  o.Int("FontColor", item.FontColor);
  o.End();
}

}  // namespace

std::string CoverToJson(const tCover& c) {
  std::string out;
  ObjectWriter o(out, 0);
  o.String("BookName", c.BookName);
  o.Int("ObjectKind", c.ObjectKind);
  o.Bool("DrawBackground", c.DrawBackground);
  o.Bool("DrawTable", c.DrawTable);
  o.Bool("DrawWall", c.DrawWall);
  o.Bool("Reflection", c.Reflection);
  o.Bool("Shadow", c.Shadow);
  o.Bool("HighQuality", c.HighQuality);
  o.Bool("HighQualityDone", c.HighQualityDone);
  o.Int("QualityPasses", c.QualityPasses);
  o.Int("BackColor", c.BackColor);
  o.Float("SizeX", c.SizeX);
  o.Float("SizeY", c.SizeY);
  o.Float("SizeZ", c.SizeZ);
  o.Bool("Chrome", c.Chrome);
  o.Bool("HQTextureResizing", c.HQTextureResizing);
  o.Bool("CutEdges", c.CutEdges);
  o.Float("ViewSpin", c.ViewSpin);
  o.Float("ViewRoll", c.ViewRoll);
  o.Float("ViewYaw", c.ViewYaw);
  o.Float("ViewPitch", c.ViewPitch);
  o.Float("ViewZoom", c.ViewZoom);
  o.Float("ViewPanX", c.ViewPanX);
  o.Float("ViewPanY", c.ViewPanY);
  o.Float("ViewPanZ", c.ViewPanZ);
  o.Int("WindowWidth", c.WindowWidth);
  o.Int("WindowHeight", c.WindowHeight);
  o.Int("WindowLeft", c.WindowLeft);
  o.Int("WindowTop", c.WindowTop);
  o.Int("BackPictureWidth", c.BackPictureWidth);
  o.Int("BackPictureHeight", c.BackPictureHeight);
  o.String("Signature", c.Signature);
  // A count read from a file could be negative or too large. Clamping it keeps the loop inside
  // Items: -2 writes 0 items, and 40 writes 31.
  const int count = std::clamp(c.ItemCount, 0, kMaxItems);
  o.Int("ItemCount", count);
  // Key writes only the key, and the array is appended straight into out because ObjectWriter has
  // no array method.
  o.Key("Items");
  out += "[";
  for (int i = 0; i < count; ++i) {
    out += i == 0 ? "\n    " : ",\n    ";
    WriteItem(out, c.Items[i], 4);
  }
  // An empty list stays "[]". Otherwise the closing bracket goes on its own line at the
  // indentation of the cover's members.
  out += count > 0 ? "\n  ]" : "]";
  o.End();
  // The text ends with a newline after the closing brace.
  return out + "\n";
}

}  // namespace qe
