#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace quorbel {

// quorbel-levels speaks the game's language: CLI11's help labels, groups and help flag, and
// its parse errors, come from the text catalogue in the chosen language instead of CLI11's
// English. Every command of the tool goes through these.

// Sets the labels of the help text and the help flag; call before adding subcommands, which
// take both over.
void UseCatalogueTexts(CLI::App& app);

// A command of the tool, listed under CliCommandsGroup ("Befehle") in the help.
CLI::App* AddToolCommand(CLI::App& app, const std::string& name, const std::string& description);

// A required positional argument shown without a type name (CLI11 would show "TEXT").
template <typename Value>
CLI::Option* AddArgument(CLI::App& command, const std::string& name, Value& value,
                         const std::string& description) {
  return command.add_option(name, value, description)->required()->type_name("");
}

// The sentence, in the chosen language, for a call that CLI11 refused (a missing or extra
// argument, a missing command).
std::string ParseErrorText(const CLI::App& app, const CLI::ParseError& error);

}  // namespace quorbel
