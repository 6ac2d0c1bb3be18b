#pragma once
// Reading and writing the length-prefixed strings of the cover record.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/cover.h"

namespace qe {

// Stores text (UTF-8), cut at the capacity without splitting a character. Only the length byte
// and the characters are written; the bytes after them keep what they held.
void StoreShortString(std::uint8_t& length, char* chars, std::size_t capacity,
                      std::string_view text);

// The stored characters as UTF-8: taken as they are when they are valid UTF-8, otherwise read
// as Windows-1252 (a cover written on another system). A length byte beyond the capacity is
// held to the capacity.
std::string LoadShortString(std::uint8_t length, const char* chars, std::size_t capacity);

template <std::size_t N>
void SetShortString(ShortString<N>& field, std::string_view text) {
  StoreShortString(field.Length, field.Chars, N, text);
}

template <std::size_t N>
std::string GetShortString(const ShortString<N>& field) {
  return LoadShortString(field.Length, field.Chars, N);
}

}  // namespace qe
