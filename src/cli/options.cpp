/*
 * Implements OptionParser: commands fill its tables with options, positionals and choices, then
 * call Parse, and Usage and Help are built from those same tables. Parse walks the arguments once.
 * It matches option names, passes values to each option's Take, hands plain arguments to the
 * positionals in order or to the list, and then checks what had to be given. ReadCommandArguments
 * turns a refusal or a help request into printed text and an exit status.
 */
#include "cli/options.h"

#include <iostream>

#include "cli/commands.h"
#include "session/command_message.h"

namespace qe {

namespace {

// Help text starts in this column. A head of 23 characters or more, its two leading spaces
// counted, takes a line to itself.
constexpr std::size_t kHelpColumn = 23;

}  // namespace

void OptionParser::Flag(std::string name, std::string help, bool& into) {
  // An empty help adds no entry, leaving the option to be described by a shared HelpEntry.
  if (!help.empty()) HelpEntry(name, help);
  options_.push_back({std::move(name), "", nullptr, &into, ""});
}

void OptionParser::Value(std::string name, std::string valueName, std::string help, Take take,
                         std::string missing) {
  if (!help.empty()) HelpEntry(name + " " + valueName, help);
  options_.push_back(
      {std::move(name), std::move(valueName), std::move(take), nullptr, std::move(missing)});
}

void OptionParser::HelpEntry(std::string head, std::string help) {
  entries_.push_back({std::move(head), std::move(help)});
}

void OptionParser::Positional(std::string name, std::string& into) {
  positionals_.push_back({std::move(name), &into});
}

void OptionParser::Positionals(std::string name, std::vector<std::string>& into) {
  listName_ = std::move(name);
  list_ = &into;
}

void OptionParser::OneOf(std::vector<std::string> names, std::string missing) {
  choices_.push_back({std::move(names), std::move(missing)});
}

const OptionParser::Choice* OptionParser::ChoiceOf(const std::string& name) const {
  for (const Choice& choice : choices_)
    for (const std::string& one : choice.Names)
      if (one == name) return &choice;
  return nullptr;
}

OptionParser::Option* OptionParser::Find(const std::string& name) {
  for (Option& option : options_)
    if (option.Name == name) return &option;
  return nullptr;
}

// Any argument counts, even one meant as an option's value, so "-o --help" still asks for help.
bool OptionParser::AsksHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

std::string OptionParser::Parse(const std::vector<std::string>& args) {
  // Help is checked before anything else, so "--help" given with bad arguments shows help rather
  // than a refusal.
  if (AsksHelp(args)) {
    helpAsked_ = true;
    return "";
  }
  std::size_t positionalsRead = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Only "--" names split at '=', so "-o=x" stays whole and is refused as unknown.
    if (name.rfind("--", 0) == 0) {
      if (const std::size_t eq = name.find('='); eq != std::string::npos) {
        inlineValue = name.substr(eq + 1);
        name.resize(eq);
      }
    }
    if (Option* option = Find(name)) {
      option->Seen = true;
      if (option->FlagInto != nullptr) {
        if (inlineValue) return name + " takes no value";
        *option->FlagInto = true;
        continue;
      }
      std::string value;
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        // The next argument is taken as the value whatever it looks like, so "-o -" takes "-" as
        // the value.
        value = args[++i];
      }
      // An empty value is refused, whether it comes from "--name=" or from having no argument
      // left.
      if (value.empty()) return name + " needs a value";
      if (std::string refusal = option->TakeValue(value); !refusal.empty()) return refusal;
    } else if (name.size() > 1 && name[0] == '-') {
      // A lone "-" is a name: standard input.
      return "unknown option " + args[i];
    } else if (name.empty()) {
      return "an empty argument";
    } else if (list_ != nullptr) {
      list_->push_back(name);
    } else if (positionals_.empty()) {
      return "unexpected argument " + name;
    } else if (positionalsRead == positionals_.size()) {
      return positionals_.size() == 1 ? "more than one cover file: " + name
                                      : "unexpected argument " + name;
    } else {
      *positionals_[positionalsRead++].Into = name;
    }
  }
  // Refusals after the loop come in this order: missing positionals, an empty list, required
  // options in declaration order, then each choice. When no positional was read at all, the
  // refusal names the cover file.
  if (positionalsRead < positionals_.size())
    return positionalsRead == 0 ? "no cover file given"
                                : "no " + positionals_[positionalsRead].Name + " given";
  if (list_ != nullptr && list_->empty()) return "no cover file given";
  for (const Option& option : options_) {
    if (!option.Missing.empty() && !option.Seen) return option.Missing;
  }
  for (const Choice& choice : choices_) {
    std::vector<std::string> seen;
    for (const std::string& name : choice.Names)
      if (const Option* option = Find(name); option != nullptr && option->Seen)
        seen.push_back(name);
    if (seen.empty()) return choice.Missing;
    // When several of a choice were given, the first two in the choice's order are named.
    if (seen.size() > 1) return seen[0] + " and " + seen[1] + " can't be given together";
  }
  return "";
}

// Positionals come first, then the list as "NAME...", then options in declaration order, bracketed
// unless required. A OneOf group shows once, where its first-named option was declared, as its
// options joined by '|' without brackets.
std::string OptionParser::Usage() const {
  std::string usage;
  for (const PositionalArgument& positional : positionals_)
    usage += (usage.empty() ? "" : " ") + positional.Name;
  if (list_ != nullptr) usage.append(usage.empty() ? "" : " ").append(listName_).append("...");
  const auto word = [](const Option& option) {
    std::string text = option.Name;
    if (!option.ValueName.empty()) text.append(" ").append(option.ValueName);
    return text;
  };
  for (const Option& option : options_) {
    std::string shown;
    if (const Choice* choice = ChoiceOf(option.Name)) {
      if (choice->Names.front() != option.Name) continue;
      for (const std::string& name : choice->Names) {
        for (const Option& one : options_)
          if (one.Name == name) shown.append(shown.empty() ? "" : "|").append(word(one));
      }
    } else {
      shown = option.Missing.empty() ? "[" + word(option) + "]" : word(option);
    }
    if (!usage.empty()) usage += " ";
    usage += shown;
  }
  return usage;
}

std::string OptionParser::Help() const {
  std::string help;
  for (const Entry& entry : entries_) {
    const std::string head = "  " + entry.Head;
    // The help text may run over several lines; each continues in the help column.
    std::string text;
    for (char c : entry.Help) {
      text += c;
      if (c == '\n') text += std::string(kHelpColumn, ' ');
    }
    // For example, "  --zoom Z" is 10 characters, so 13 spaces follow it.
    if (head.size() + 1 > kHelpColumn)
      help += head + "\n" + std::string(kHelpColumn, ' ') + text + "\n";
    else
      help += head + std::string(kHelpColumn - head.size(), ' ') + text + "\n";
  }
  for (const std::string& note : notes_) help += (help.empty() ? "" : "\n") + note + "\n";
  return help;
}

std::optional<int> ReadCommandArguments(OptionParser& parser, const char* command,
                                        const std::vector<std::string>& args,
                                        const std::string& introduction) {
  if (const std::string why = parser.Parse(args); !why.empty()) {
    PrintMessage(command, why);
    // The usage line follows the refusal on stderr; the full help is printed only when help is
    // asked for.
    std::cerr << "Usage: quirelle " << command << " " << parser.Usage() << "\n";
    return kExitUsage;
  }
  if (parser.HelpAsked()) {
    // The introduction is written as given, right before the option blocks, so any line break
    // after it must be part of the introduction itself.
    std::cout << "Usage: quirelle " << command << " " << parser.Usage() << "\n\n"
              << introduction << parser.Help();
    return kExitOk;
  }
  return std::nullopt;
}

}  // namespace qe
