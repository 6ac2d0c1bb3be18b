#include "cli/commands.h"

#include "cli/new_arguments.h"
#include "cli/render_arguments.h"

namespace qe {

int RunNew(CliContext& context, const std::vector<std::string>& args);
int RunInfo(CliContext& context, const std::vector<std::string>& args);
int RunRender(CliContext& context, const std::vector<std::string>& args);

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"info", "COVER.qe", "print the cover document as JSON (the cover is only read)", RunInfo},
      {"new", kNewUsage,
       "make a new cover with the given pictures and settings and save it with its book folder "
       "(new --help tells more)",
       RunNew},
      {"render", kRenderUsage,
       "draw the cover's picture headless and write it as JPEG, BMP or PNG (the cover is only "
       "read)",
       RunRender},
  };
  return commands;
}

}  // namespace qe
