/*
 * Tests ShortString<N>, a fixed field of a one-byte Length followed by N characters.
 * SetShortString stores at most N bytes and at most 255, and drops a whole UTF-8 character rather
 * than split it. It leaves every byte after the stored text untouched. GetShortString returns
 * valid UTF-8 unchanged, converts other stored bytes as Windows-1252, and never reads past the
 * field's capacity. IsValidUtf8 rejects surrogates, code points beyond U+10FFFF, overlong forms
 * and cut sequences.
 */
#include "document/short_string.h"

#include <gtest/gtest.h>

#include <cstring>

#include "document/text_encoding.h"

namespace qe {
namespace {

struct CutCase {
  const char* name;
  std::string text;
  std::string stored;
};

// Capacity 8: a character that would cross the end is left out whole.
TEST(ShortString, SetCutsAtCapacityWithoutSplittingACharacter) {
  const std::string e = "\xC3\xA9";             // é, 2 bytes
  const std::string euro = "\xE2\x82\xAC";      // €, 3 bytes
  const std::string clef = "\xF0\x9D\x84\x9E";  // 𝄞, 4 bytes
  // For example, "abcdefg" plus the 2-byte character is 9 bytes; the character would need bytes 7
  // and 8, byte 8 is past capacity, so 7 bytes are stored.
  const CutCase cases[] = {
      {"fits", "abc", "abc"},
      {"exactly full", "abcdefgh", "abcdefgh"},
      {"ascii cut", "abcdefghij", "abcdefgh"},
      {"two-byte char ends at capacity", "abcdef" + e, "abcdef" + e},
      {"two-byte char crosses capacity", "abcdefg" + e, "abcdefg"},
      {"three-byte char crosses capacity", "abcdef" + euro, "abcdef"},
      {"four-byte char crosses capacity", "abcde" + clef, "abcde"},
      {"four-byte char ends at capacity", "abcd" + clef + "x", "abcd" + clef},
      {"empty", "", ""},
  };
  for (const CutCase& c : cases) {
    ShortString<8> field;
    // The fill covers Length too, so a wrong Length or any byte written past the stored text shows
    // up.
    std::memset(&field, 0x5A, sizeof field);
    SetShortString(field, c.text);
    EXPECT_EQ(field.Length, c.stored.size()) << c.name;
    EXPECT_EQ(std::string(field.Chars, field.Length), c.stored) << c.name;
    // Nothing after the stored characters is touched.
    for (std::size_t i = field.Length; i < 8; ++i) EXPECT_EQ(field.Chars[i], 0x5A) << c.name;
    EXPECT_EQ(GetShortString(field), c.stored) << c.name;
  }
}

TEST(ShortString, TheLargestFieldTakes255Bytes) {
  ShortString<2711> field{};
  // Length is one byte, so even a 2711-byte field stores only 255.
  SetShortString(field, std::string(400, 'x'));
  EXPECT_EQ(field.Length, 255);
  ShortString<255> path{};
  // 127 two-byte characters and one more: the 128th would cross byte 255.
  std::string text;
  for (int i = 0; i < 128; ++i) text += "\xC3\xA9";
  SetShortString(path, text);
  EXPECT_EQ(path.Length, 254);
  EXPECT_TRUE(IsValidUtf8(GetShortString(path)));
}

struct ReadCase {
  const char* name;
  std::string stored;
  std::string read;
};

TEST(ShortString, ReadsUtf8AsItIsAndAnythingElseAsWindows1252) {
  const ReadCase cases[] = {
      {"ascii", "Art", "Art"},
      {"valid utf-8", "Caf\xC3\xA9", "Caf\xC3\xA9"},
      {"latin letter", "Caf\xE9", "Caf\xC3\xA9"},
      {"euro sign", "\x80 5", "\xE2\x82\xAC 5"},
      {"quotes", "\x93hi\x94", "\xE2\x80\x9Chi\xE2\x80\x9D"},
      {"undefined byte", "a\x81", "a\xC2\x81"},
      {"cut utf-8 sequence", "ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A"},
      {"overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"y diaeresis", "\xFF", "\xC3\xBF"},
  };
  for (const ReadCase& c : cases) {
    ShortString<16> field{};
    // Length and bytes are set by hand, bypassing SetShortString, so invalid sequences reach
    // GetShortString unchanged.
    field.Length = static_cast<std::uint8_t>(c.stored.size());
    std::memcpy(field.Chars, c.stored.data(), c.stored.size());
    EXPECT_EQ(GetShortString(field), c.read) << c.name;
  }
}

TEST(ShortString, LengthBeyondCapacityReadsOnlyTheField) {
  struct {
    ShortString<4> field;
    char next[8];
  } record;
  // Length 200 claims more than the 4-byte capacity; the read stops at 4, so the NEXTNEXT bytes
  // after the field never appear.
  record.field.Length = 200;
  std::memcpy(record.field.Chars, "abcd", 4);
  std::memcpy(record.next, "NEXTNEXT", 8);
  EXPECT_EQ(GetShortString(record.field), "abcd");
}

TEST(TextEncoding, Utf8Validation) {
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_TRUE(IsValidUtf8("\xF0\x9D\x84\x9E"));
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // a surrogate
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
  EXPECT_FALSE(IsValidUtf8("\xE0\x80\x80"));      // overlong
  EXPECT_FALSE(IsValidUtf8("\xC3"));              // cut at the end
  EXPECT_FALSE(IsValidUtf8("\x80"));              // a lone continuation
}

}  // namespace
}  // namespace qe
