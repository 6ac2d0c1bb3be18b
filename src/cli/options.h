#pragma once
// The one parser of the commands' arguments: options with and without values ("--name VALUE" or
// "--name=VALUE"), the positional arguments (or a list of them), "--help", and the usage and help
// texts made from the same table, so they cannot drift apart.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qe {

class OptionParser {
 public:
  // Takes the value and returns why it is refused, or an empty text.
  using Take = std::function<std::string(const std::string& value)>;

  // An option without a value.
  void Flag(std::string name, std::string help, bool& into);
  // An option with a value; a required one shows without brackets in the usage.
  // The help text may hold line breaks. With missing set, the option is required and missing is
  // the refusal when it is not given; it then shows without brackets in the usage.
  void Value(std::string name, std::string valueName, std::string help, Take take,
             std::string missing = "");
  // An argument that is not an option (the cover file first), in the order they are described.
  // Each is required.
  void Positional(std::string name, std::string& into);
  // Instead of Positional: one or more such arguments, in their order ("COVER.qe..." in the usage).
  void Positionals(std::string name, std::vector<std::string>& into);
  // Options of which exactly one must be given: missing is the refusal when none is, and two
  // together are refused. The usage shows them at the first one's place as "-o OUT|--out-dir DIR".
  void OneOf(std::vector<std::string> names, std::string missing);
  // A block of the help text under a heading of its own, for options described together.
  void HelpEntry(std::string head, std::string help);
  // A paragraph of the help text after the options.
  void Note(std::string text) { notes_.push_back(std::move(text)); }

  // Reads the arguments. Returns why they are refused, or an empty text. "--help" or "-h"
  // anywhere sets HelpAsked and ends the reading with no refusal.
  std::string Parse(const std::vector<std::string>& args);
  // Whether the arguments ask for help, as Parse reads them.
  static bool AsksHelp(const std::vector<std::string>& args);
  bool HelpAsked() const { return helpAsked_; }

  // "COVER.qe -o OUT [--size WxH] ..."; a list shows as "COVER.qe...".
  std::string Usage() const;
  // The options with their help, one block each, then the notes.
  std::string Help() const;

 private:
  struct Option {
    std::string Name;
    std::string ValueName;  // empty for a flag
    Take TakeValue;
    bool* FlagInto = nullptr;
    std::string Missing;  // required when set
    bool Seen = false;
  };
  Option* Find(const std::string& name);

  struct Entry {
    std::string Head;
    std::string Help;
  };
  std::vector<Option> options_;
  std::vector<Entry> entries_;
  struct PositionalArgument {
    std::string Name;
    std::string* Into = nullptr;
  };
  std::vector<PositionalArgument> positionals_;
  std::string listName_;
  std::vector<std::string>* list_ = nullptr;
  struct Choice {
    std::vector<std::string> Names;
    std::string Missing;
  };
  std::vector<Choice> choices_;
  const Choice* ChoiceOf(const std::string& name) const;
  std::vector<std::string> notes_;
  bool helpAsked_ = false;
};

// The start every command shares: reads args with parser and, for a refusal, prints it with the
// usage and gives 2; for --help, prints the usage, the introduction and the help and gives 0.
// Nothing when the command should go on.
std::optional<int> ReadCommandArguments(OptionParser& parser, const char* command,
                                        const std::vector<std::string>& args,
                                        const std::string& introduction = "");

}  // namespace qe
