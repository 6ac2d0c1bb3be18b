/*
 * Works out a cover's name from its file path and a file path from a typed name, comparing the
 * ".QE" ending without regard to ASCII case. Also decides whether a book name can serve as a
 * single folder name under books/.
 */
#include "document/cover_names.h"

#include "document/text_encoding.h"

namespace qe {

namespace {

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

std::string CoverNameFromPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The search starts at index 1, so a name that only begins with ".qe" keeps its characters. For
  // "Book.qe" the match is at 4 and the result is "Book".
  const std::size_t at = UpperAscii(name).find(".QE", 1);
  if (at != std::string::npos) name.resize(name.size() - 3);
  return name;
}

std::string CoverFilePath(const std::string& path) {
  // Any case matches, so "x.QE" stays as it is, while "x" becomes "x.qe".
  if (UpperAscii(path).find(".QE") == std::string::npos) return path + ".qe";
  return path;
}

bool IsUsableBookName(const std::string& name) {
  // "." and ".." would name the books folder itself or its parent rather than a folder inside it.
  if (name.empty() || name == "." || name == ".." || !IsValidUtf8(name)) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    // After the UTF-8 check, a 0xC2 lead byte is always followed by a continuation byte from 0x80
    // to 0xBF. A following byte below 0xA0 therefore means the encoded character is a control
    // character.
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    // U+0080 to U+009F, the second set of control characters.
    if (c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0)
      return false;
  }
  return true;
}

}  // namespace qe
