/*
 * Helpers that split names at the last '/' or '\', plus a status check that tells files from
 * folders. Only FileExists touches the file system.
 */
#include "engine/program_path.h"

#include <filesystem>

namespace qe {

namespace {

std::size_t LastSeparator(const std::string& name) {
  return name.find_last_of("/\\");
}

}  // namespace

std::string ResolveInProgramFolder(const std::string& appPath, const std::string& name) {
  // No separator is put between the two parts, so appPath is expected to end with one. Any name
  // holding a separator, even a relative one, is kept as it is.
  return LastSeparator(name) == std::string::npos ? appPath + name : name;
}

std::string FolderPart(const std::string& name) {
  const std::size_t at = LastSeparator(name);
  return at == std::string::npos ? std::string() : name.substr(0, at + 1);
}

std::string FileNamePart(const std::string& name) {
  const std::size_t at = LastSeparator(name);
  return at == std::string::npos ? name : name.substr(at + 1);
}

std::string ExtensionPart(const std::string& name) {
  // The last dot is found anywhere in the name, so "dir.v2/model" gives ".v2/model".
  const std::size_t at = name.rfind('.');
  return at == std::string::npos ? std::string() : name.substr(at);
}

std::string UpperCase(std::string text) {
  for (char& c : text) {
    // Only the ASCII letters a to z change. Any other byte is kept as it is.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // A status error counts as no file.
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace qe
