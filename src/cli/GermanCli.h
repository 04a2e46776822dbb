#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace quorbel {

// quorbel-levels speaks German like the game: CLI11's help labels, groups and help flag, and
// its parse errors, in German. Every command of the tool goes through these.

// Sets the labels of the help text and the help flag; call before adding subcommands, which
// take both over.
void MakeGerman(CLI::App& app);

// A subcommand listed under "Befehle" in the help.
CLI::App* AddGermanSubcommand(CLI::App& app, const std::string& name,
                              const std::string& description);

// A required positional argument shown without a type name (CLI11 would show "TEXT").
template <typename Value>
CLI::Option* AddArgument(CLI::App& command, const std::string& name, Value& value,
                         const std::string& description) {
  return command.add_option(name, value, description)->required()->type_name("");
}

// The German sentence for a call that CLI11 refused (a missing or extra argument, a missing
// command).
std::string GermanParseError(const CLI::App& app, const CLI::ParseError& error);

}  // namespace quorbel
