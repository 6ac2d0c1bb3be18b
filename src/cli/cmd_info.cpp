// quirelle info COVER.qe: the cover document as JSON, read only.

#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "document/cover_json.h"
#include "document/cover_reader.h"

namespace qe {

int RunInfo(CliContext& context, const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0].empty()) {
    std::cerr << "Usage: quirelle info COVER.qe\n";
    return kExitUsage;
  }
  auto cover = std::make_unique<tCover>();
  std::string error;
  if (!ReadCoverFile(args[0], context.ProgramFolder, *cover, error)) {
    std::cerr << "Can't open cover\n" << args[0] << ": " << error << "\n";
    return kExitFailed;
  }
  std::cout << CoverToJson(*cover);
  std::cout.flush();
  return std::cout ? kExitOk : kExitFailed;
}

}  // namespace qe
