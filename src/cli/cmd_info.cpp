// quirelle info COVER.qe: the cover document as JSON, read only.

#include <iostream>
#include <memory>

#include "app/error.h"
#include "cli/commands.h"
#include "document/cover_json.h"
#include "document/cover_reader.h"

namespace qe {

int RunInfo(CliContext& context, const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0].empty()) {
    std::cerr << "Usage: quirelle info COVER.qe\n";
    return kExitUsage;
  }
  std::unique_ptr<tCover> cover;
  try {
    cover = ReadCoverFile(args[0], context.ProgramFolder);
  } catch (const Error& e) {
    std::cerr << e.what() << "\n";
    return kExitFailed;
  }
  std::cout << CoverToJson(*cover);
  std::cout.flush();
  return std::cout ? kExitOk : kExitFailed;
}

}  // namespace qe
