#pragma once
// Text of cover files: UTF-8 here, Windows-1252 in covers written on older systems.

#include <cstddef>
#include <string>
#include <string_view>

namespace qe {

bool IsValidUtf8(std::string_view text);

// Converts Windows-1252 text to UTF-8. The five bytes that code page leaves undefined map to
// the control characters of the same number, as the system's own conversion does.
std::string Windows1252ToUtf8(std::string_view text);

// The longest prefix of at most maxBytes bytes that does not end inside a character.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t maxBytes);

}  // namespace qe
