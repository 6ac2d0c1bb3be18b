#include "app/manual_address.h"

#include <filesystem>

namespace qe {

namespace fs = std::filesystem;

std::string ManualAddress(const std::string& executableFolder) {
  const fs::path folder = executableFolder.empty() ? fs::path(".") : fs::path(executableFolder);
  const fs::path built = folder / "doc" / "manual.html";
  const fs::path installed = folder / ".." / "share" / "doc" / "quirelle" / "manual.html";
  std::error_code error;
  const fs::path& chosen = fs::is_regular_file(built, error) ? built : installed;
  return "file://" + fs::weakly_canonical(fs::absolute(chosen, error), error).string();
}

}  // namespace qe
