/*
 * Moves text between std::string and the cover record's length-prefixed fields. Storing caps the
 * length at the smaller of the capacity and 255, the range of the length byte, and cuts only
 * between characters. Loading clamps the length byte and falls back to Windows-1252.
 */
#include "document/short_string.h"

#include <algorithm>
#include <cstring>

#include "document/text_encoding.h"

namespace qe {

void StoreShortString(std::uint8_t& length, char* chars, std::size_t capacity,
                      std::string_view text) {
  const std::size_t limit = std::min<std::size_t>(capacity, 255);
  const std::size_t n = Utf8PrefixLength(text, limit);
  if (n > 0) std::memcpy(chars, text.data(), n);
  length = static_cast<std::uint8_t>(n);
}

std::string LoadShortString(std::uint8_t length, const char* chars, std::size_t capacity) {
  const std::string_view stored(chars, std::min<std::size_t>(length, capacity));
  if (IsValidUtf8(stored)) return std::string(stored);
  return Windows1252ToUtf8(stored);
}

}  // namespace qe
