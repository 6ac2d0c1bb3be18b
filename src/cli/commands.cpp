/*
 * Lists the subcommands in the order the general usage prints them and the entry code searches
 * them. The table is a function-local static, so each command's usage text is built once, on the
 * first call.
 */
#include "cli/commands.h"

namespace qe {

// Each must match its definition's signature, since the table takes their addresses.
int RunApply(CliContext& context, const std::vector<std::string>& args);
int RunNew(CliContext& context, const std::vector<std::string>& args);
int RunInfo(CliContext& context, const std::vector<std::string>& args);
int RunRender(CliContext& context, const std::vector<std::string>& args);
std::string ApplyUsage();
std::string InfoUsage();
std::string NewUsage();
std::string RenderUsage();

const std::vector<Command>& Commands() {
  // Built on the first call, which runs every Usage function once; later calls return the same
  // table.
  static const std::vector<Command> commands = {
      {"info", InfoUsage(), "print the cover document as JSON (the cover is only read)", RunInfo},
      {"apply", ApplyUsage(),
       "change a cover's fields, items and pictures from JSON of the shape \"info\" prints, "
       "and save it (apply --help tells more)",
       RunApply},
      {"new", NewUsage(),
       "make a new cover with the given pictures and settings and save it with its book folder "
       "(new --help tells more)",
       RunNew},
      {"render", RenderUsage(),
       "draw covers' pictures headless and write them as JPEG, BMP or PNG, with alpha, or as "
       "turntables (the covers are only read; render --help tells more)",
       RunRender},
  };
  return commands;
}

}  // namespace qe
