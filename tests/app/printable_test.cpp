#include "app/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace qe {
namespace {

TEST(EscapeNonPrintable, EscapesWhatATerminalWouldActOnAndKeepsText) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"books/My Book.qe", "books/My Book.qe"},
      {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x96", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x96"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\tline\nend\r", "tab\\x09line\\x0Aend\\x0D"},
      {"\x1B[2J\x7F", "\\x1B[2J\\x7F"},
      // The second set of control characters, well-formed as UTF-8 but not printable.
      {"\xC2\x9B"
       "31m",
       "\\xC2\\x9B31m"},
      // Not UTF-8: a JPEG's first bytes, a lone continuation byte, a cut-off character.
      {"\xFF\xD8\xFF\xE0", "\\xFF\\xD8\\xFF\\xE0"},
      {"\x80x", "\\x80x"},
      {"end\xE2\x82", "end\\xE2\\x82"},
      // Overlong forms and surrogates are not characters either.
      {"\xC0\xAF", "\\xC0\\xAF"},
      {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeNonPrintable(c.text), c.shown) << c.shown;
}

// A message box keeps its lines; a log record or a message on stderr is one line.
TEST(Printable, LinesStayLinesOrBecomeOne) {
  const std::string text = "Can't save!\nbooks/a\x1B[2J\r/x.qe: why";
  EXPECT_EQ(EscapeNonPrintableLines(text), "Can't save!\nbooks/a\\x1B[2J\\x0D/x.qe: why");
  EXPECT_EQ(OneLine(text), "Can't save!: books/a\\x1B[2J\\x0D/x.qe: why");
  EXPECT_EQ(OneLine("Can't read:\n\nfile"), "Can't read: file");
  EXPECT_EQ(OneLine(""), "");
}

}  // namespace
}  // namespace qe
