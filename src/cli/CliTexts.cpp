/*
 * Puts the catalogue's texts in place of CLI11's English ones, in the help and in parse errors.
 * UseCatalogueTexts must run before AddToolCommand, because a CLI11 subcommand takes over its
 * parent's formatter, option defaults and help flag when it is created. ParseErrorText tells
 * errors apart by exception type and, for missing arguments, by CLI11's English wording.
 */
#include "cli/CliTexts.h"

#include "texts/Text.h"

namespace quorbel {

void UseCatalogueTexts(CLI::App& app) {
  auto formatter = app.get_formatter();
  formatter->label("Usage", Text(TextId::CliUsage));
  formatter->label("OPTIONS", Text(TextId::CliOptionsLabel));
  formatter->label("SUBCOMMAND", Text(TextId::CliCommandLabel));
  formatter->label("SUBCOMMANDS", Text(TextId::CliCommandsLabel));
  formatter->label("Positionals", Text(TextId::CliArguments));
  formatter->label("REQUIRED", Text(TextId::CliRequired));
  formatter->label("Needs", Text(TextId::CliNeeds));
  formatter->label("Excludes", Text(TextId::CliExcludes));
  formatter->label("Env", Text(TextId::CliEnvironment));
  // Defaults reach only options added later, so the group is set before the help flag is made
  // anew.
  app.option_defaults()->group(Text(TextId::CliOptionsGroup));
  app.set_help_flag("-h,--help", Text(TextId::CliHelpFlag));
}

CLI::App* AddToolCommand(CLI::App& app, const std::string& name, const std::string& description) {
  CLI::App* command = app.add_subcommand(name, description)->group(Text(TextId::CliCommandsGroup));
  // The help flag a subcommand takes over keeps CLI11's own group name.
  command->get_help_ptr()->group(Text(TextId::CliOptionsGroup));
  return command;
}

namespace {

// The text after the first ": " of an English CLI11 message: the names it lists.
std::string ListedNames(const std::string& message) {
  // "The following argument was not expected: x" gives "x"; a message without ": " gives an empty
  // string.
  const auto colon = message.find(": ");
  return colon == std::string::npos ? std::string() : message.substr(colon + 2);
}

std::string CommandNames(const CLI::App& app) {
  std::string names;
  // With a filter CLI11 goes through all subcommands; without one it would return only those
  // parsed, none when the command is missing.
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
    if (!names.empty()) names += ", ";
    names += command->get_name();
  }
  return names;
}

}  // namespace

std::string ParseErrorText(const CLI::App& app, const CLI::ParseError& error) {
  const std::string message = error.what();
  const std::string& help = Text(TextId::CliHelpHint);
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
    const std::string suffix = " is required";
    // Must come before the test of the ending: "A subcommand is required" ends the same way and
    // would be reported as an argument named "A subcommand".
    if (message.starts_with("A subcommand")) {
      return Format(TextId::CliMissingCommand, {{"commands", CommandNames(app)}}) + help;
    }
    if (message.ends_with(suffix)) {
      const std::string argument = message.substr(0, message.size() - suffix.size());
      return Format(TextId::CliMissingArgument, {{"argument", argument}}) + help;
    }
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    return Format(TextId::CliUnexpectedArguments, {{"arguments", ListedNames(message)}}) + help;
  }
  // Also reached by a RequiredError whose wording matches neither test above.
  return Text(TextId::CliInvalidCall) + help;
}

}  // namespace quorbel
