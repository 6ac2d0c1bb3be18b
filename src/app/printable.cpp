#include "app/printable.h"

#include <cstddef>

namespace qe {

namespace {

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The length of the well-formed, printable UTF-8 character at text[i] of two or more bytes, or
// 0 when the bytes there are not one.
std::size_t PrintableSequence(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length;
  char32_t code;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(next)) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates, beyond U+10FFFF and the second set of control characters.
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  if (code <= 0x9F) return 0;
  return length;
}

// Calls each with every line of text, the breaks left out; a text ending in a break ends with an
// empty line.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    each(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

std::string EscapeNonPrintable(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (const std::size_t length = c >= 0x80 ? PrintableSequence(text, i) : 0; length > 0) {
      out.append(text, i, length);
      i += length;
      continue;
    }
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
    ++i;
  }
  return out;
}

std::string EscapeNonPrintableLines(std::string_view text) {
  std::string out;
  bool first = true;
  ForEachLine(text, [&](std::string_view line) {
    if (!first) out += '\n';
    first = false;
    out += EscapeNonPrintable(line);
  });
  return out;
}

std::string OneLine(std::string_view text) {
  std::string joined;
  ForEachLine(text, [&](std::string_view line) {
    if (line.empty()) return;
    if (!joined.empty()) joined += joined.back() == ':' ? " " : ": ";
    joined += line;
  });
  return EscapeNonPrintable(joined);
}

}  // namespace qe
