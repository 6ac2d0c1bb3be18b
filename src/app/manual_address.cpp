#include "app/manual_address.h"

#include <filesystem>

namespace qe {

namespace {

namespace fs = std::filesystem;

// A file path as the path of a file:// address: every byte but the unreserved ones and the
// separators percent-encoded, so blanks, '#' and '%' in folder names survive the browser.
std::string EncodePath(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (unsigned char c : path) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0xF];
    }
  }
  return encoded;
}

}  // namespace

std::string ManualAddress(const std::string& executableFolder) {
  const fs::path folder = executableFolder.empty() ? fs::path(".") : fs::path(executableFolder);
  const fs::path built = folder / "doc" / "manual.html";
  const fs::path installed = folder / ".." / "share" / "doc" / "quirelle" / "manual.html";
  std::error_code error;
  const fs::path& chosen = fs::is_regular_file(built, error) ? built : installed;
  return "file://" + EncodePath(fs::weakly_canonical(fs::absolute(chosen, error), error).string());
}

}  // namespace qe
