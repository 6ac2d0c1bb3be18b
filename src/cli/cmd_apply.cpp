// quirelle apply COVER.qe CHANGES.json: fields, items and pictures of a cover changed from JSON of
// the shape "info" prints, all or nothing.

#include <iostream>

#include "app/error.h"
#include "app/program.h"
#include "cli/changes_file.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "session/apply_changes.h"
#include "session/command_message.h"
#include "session/headless_host.h"

namespace qe {

namespace {

// The two positionals DescribeApply binds; the parser writes into them while reading the
// arguments.
struct ApplyArguments {
  std::string Cover;
  std::string Changes;
};

void DescribeApply(OptionParser& parser, ApplyArguments& a) {
  parser.Positional("COVER.qe", a.Cover);
  parser.Positional("CHANGES.json", a.Changes);
  parser.Note(
      "CHANGES.json (\"-\" for standard input) is one JSON object of the shape \"info\" prints,\n"
      "every key optional: only the keys given change, and a value equal to the cover's changes\n"
      "nothing (so the output of \"info\" changes nothing, not a byte).\n\n"
      "\"Items\" is an array: entry i changes item i, entries past the last item add items at\n"
      "the end (31 at most), {\"Delete\": true} deletes item i (the later items and their\n"
      "pictures move down), {} leaves it. An item may also carry:\n"
      "  \"Picture\": \"file.png\"   its picture (JPEG or PNG), taken as the Edit Item window's\n"
      "                          \"Browse\" takes it; with \"Autosize\": true its width and\n"
      "                          height follow the picture's shape on its face\n"
      "  \"TextLines\": [...]      a text item (\"ItemKind\": 1) is drawn anew from its lines\n"
      "                          and font (FontName, FontStyle, FontSize, FontColor)\n"
      "\"Cover\", \"Root\", \"Background\" and \"Table\" name new main pictures, as \"new\" takes\n"
      "them.\n\n"
      "Everything is checked and every picture read before anything is written; a refusal\n"
      "names the key (\"Items[3].Face: must be 0 ... 5\") and gives exit status 2. The book\n"
      "folder and the cover file then change together; a failure while writing (exit status 1)\n"
      "puts both back.");
}

}  // namespace

// A throwaway parser built from the same description, so the usage text always matches what
// RunApply accepts.
std::string ApplyUsage() {
  ApplyArguments arguments;
  OptionParser parser;
  DescribeApply(parser, arguments);
  return parser.Usage();
}

int RunApply(CliContext& context, const std::vector<std::string>& args) {
  ApplyArguments arguments;
  OptionParser parser;
  DescribeApply(parser, arguments);
  // A value in done ends the command at once with that exit status.
  if (const std::optional<int> done = ReadCommandArguments(parser, "apply", args)) return *done;

  std::string changes;
  // The changes are read before a host and Program are made, so an unreadable or oversize file
  // gives kExitUsage.
  try {
    changes = ReadChangesText(arguments.Changes);
  } catch (const InputError& e) {
    PrintMessage("apply", e.what());
    return kExitUsage;
  }
  // A headless host stands in for the windows; the Program it backs lives only for this run, in
  // the context's program folder.
  HeadlessHost host("apply");
  Program program(host, context.ProgramFolder);
  try {
    const AppliedChanges applied = ApplyChanges(program, arguments.Cover, changes);
    // Paths ApplyChanges could not put back are reported, but the exit status stays kExitOk.
    for (const std::string& path : applied.Unrestored)
      PrintMessage("apply", "left behind: could not remove " + path);
    if (applied.Changed)
      std::cout << "Saved " << applied.CoverFile << "\n";
    else
      std::cout << "No changes: " << applied.CoverFile << " stays as it is\n";
    return kExitOk;
  } catch (const InputError& e) {
    PrintMessage("apply", e.what());
    return kExitUsage;
  } catch (const Error& e) {
    PrintMessage("apply", e.what());
    return kExitFailed;
  }
}

}  // namespace qe
