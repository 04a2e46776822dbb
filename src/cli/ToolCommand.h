#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace quorbel {

// The table of quorbel-levels' commands. Each command's file defines its entry and registers
// it with a ToolCommandRegistration at namespace scope; main adds every entry to the parser, in
// the order of their places, and runs the one that was named. A new command is one file and
// one line in CMakeLists.txt.

// A command whose arguments are parsed: Run does its work with them and answers the exit code.
// It throws UsageError or TapeError for what the user must change; RunToolCommand reports it.
class ToolCommand {
 public:
  virtual ~ToolCommand() = default;
  virtual int Run(std::ostream& out) = 0;
};

// A command whose arguments are one struct, which `RunWith` takes.
template <class Arguments, int (*RunWith)(const Arguments&, std::ostream&)>
struct ArgumentsCommand final : ToolCommand {
  Arguments arguments;

  int Run(std::ostream& out) override { return RunWith(arguments, out); }
};

// A command's entry: its name, its place among the commands in --help (lowest first), its
// help from the catalogue (made once the language is chosen: entries register before main), and
// the set-up that adds its arguments and options to `parser` and gives the
// command they are read into.
struct ToolCommandEntry {
  std::string name;
  int place = 0;
  std::string (*help)() = nullptr;
  std::unique_ptr<ToolCommand> (*setUp)(CLI::App& parser) = nullptr;
};

// Adds an entry to the table when constructed; a command's file holds one.
struct ToolCommandRegistration {
  explicit ToolCommandRegistration(ToolCommandEntry entry);
};

// Every registered command, in the order of their places.
std::vector<ToolCommandEntry> ToolCommands();

// Runs `command` and answers its exit code; what it throws goes to `err` as one line in the
// tool's style, with exit code 2.
int RunToolCommand(ToolCommand& command, std::ostream& out, std::ostream& err);

// The arguments most commands share: SOURCE, and LEVEL as one number or also "all".
void AddSourceArgument(CLI::App& parser, std::string& source);
void AddLevelArgument(CLI::App& parser, std::string& level);
void AddLevelOrAllArgument(CLI::App& parser, std::string& level);

}  // namespace quorbel
