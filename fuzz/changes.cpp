// The JSON of `apply` and `new --from`, read against a cover of three items.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "app/error.h"
#include "app/null_host.h"
#include "app/program.h"
#include "document/cover_changes.h"
#include "document/cover_defaults.h"

namespace {

const qe::tCover& StartingCover() {
  static const qe::tCover cover = [] {
    // The defaults write a log line; it goes to a folder of the fuzzer's own.
    const auto folder = std::filesystem::temp_directory_path() / "quirelle-fuzz-changes";
    std::filesystem::create_directories(folder);
    qe::NullHost host;
    qe::Program program(host, folder.string() + "/");
    qe::ResetCoverDefaults(program);
    program.Cover.ItemCount = 3;
    for (int i = 0; i < 3; ++i) qe::SetItemDefaults(program.Cover.Items[i]);
    return program.Cover;
  }();
  return cover;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    qe::ReadCoverChanges(std::string_view(reinterpret_cast<const char*>(data), size),
                         StartingCover());
  } catch (const qe::Error&) {
  }
  return 0;
}
