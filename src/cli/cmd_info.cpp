// quirelle info COVER.qe: the cover document as JSON, read only.

#include <iostream>
#include <memory>

#include "app/error.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "document/cover_json.h"
#include "document/cover_reader.h"
#include "session/command_message.h"

namespace qe {

namespace {

// Shared by InfoUsage and RunInfo, so the usage text and the parsing come from one description.
void DescribeInfo(OptionParser& parser, std::string& cover) {
  parser.Positional("COVER.qe", cover);
  parser.Note(
      "Prints the cover document COVER.qe as one JSON object: its settings, its view and its\n"
      "items, with the item pictures' paths in the program folder's books/ folder. The cover\n"
      "is only read; nothing is written, not even log.txt.");
}

}  // namespace

std::string InfoUsage() {
  std::string cover;
  OptionParser parser;
  DescribeInfo(parser, cover);
  return parser.Usage();
}

int RunInfo(CliContext& context, const std::vector<std::string>& args) {
  std::string coverPath;
  OptionParser parser;
  DescribeInfo(parser, coverPath);
  if (const std::optional<int> done = ReadCommandArguments(parser, "info", args)) return *done;

  // Every reading failure, whatever its Error kind, ends in kExitFailed; once the arguments are
  // parsed there is no usage status.
  std::unique_ptr<tCover> cover;
  try {
    cover = ReadCoverFile(coverPath, context.ProgramFolder);
  } catch (const Error& e) {
    PrintMessage("info", e.what());
    return kExitFailed;
  }
  std::cout << CoverToJson(*cover);
  // Flushing before the check makes a write that failed inside the stream's buffer show in the
  // stream's state, so the exit status reports it.
  std::cout.flush();
  if (!std::cout) {
    PrintMessage("info", "Can't write the JSON to the standard output");
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace qe
