/*
 * Collects the tool's commands, runs the chosen one and turns its exceptions into messages and an
 * exit code. Registrations fill one shared table before main, and ToolCommands hands out a sorted
 * copy of it. The argument helpers give commands the same names and help for shared arguments.
 */
#include "cli/ToolCommand.h"

#include <algorithm>
#include <ostream>

#include "cli/CliTexts.h"
#include "cli/LevelSource.h"
#include "engine/Tape.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

// Filled while the program's statics are constructed, read once main runs.
std::vector<ToolCommandEntry>& Table() {
  // Built on the first call, so a registration in another file can use it whatever order the
  // statics are constructed in.
  static std::vector<ToolCommandEntry> table;
  return table;
}

}  // namespace

ToolCommandRegistration::ToolCommandRegistration(ToolCommandEntry entry) {
  Table().push_back(std::move(entry));
}

std::vector<ToolCommandEntry> ToolCommands() {
  std::vector<ToolCommandEntry> commands = Table();
  // Entries with equal places keep their order of registration.
  std::ranges::stable_sort(commands, {}, &ToolCommandEntry::place);
  return commands;
}

int RunToolCommand(ToolCommand& command, std::ostream& out, std::ostream& err) {
  try {
    // The handlers for specific errors must precede std::exception, which would otherwise catch a
    // TapeError and report it as unexpected.
    return command.Run(out);
  } catch (const UsageError& error) {
    err << Format(TextId::CliError, {{"error", error.what()}}) << '\n';
  } catch (const TapeError& error) {
    err << Format(TextId::CliError, {{"error", error.what()}}) << '\n';
  } catch (const std::bad_alloc&) {
    err << Text(TextId::CliNoMemory) << '\n';
  } catch (const std::exception& error) {
    // Our own errors are sentences of the catalogue; anything else is a fault of the program.
    err << Format(TextId::CliUnexpectedError, {{"error", error.what()}}) << '\n';
  }
  // Reached only after a caught exception; otherwise the command's own code was returned.
  return 2;
}

void AddSourceArgument(CLI::App& parser, std::string& source) {
  AddArgument(parser, "SOURCE", source, Text(TextId::CliSourceArgument));
}

void AddLevelArgument(CLI::App& parser, std::string& level) {
  AddArgument(parser, "LEVEL", level, Text(TextId::CliLevelArgument));
}

void AddLevelOrAllArgument(CLI::App& parser, std::string& level) {
  AddArgument(parser, "LEVEL", level, Text(TextId::CliLevelOrAllArgument));
}

}  // namespace quorbel
