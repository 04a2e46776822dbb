/*
 * Replaces the English wording of CLI11 with German in the help and in the errors for refused
 * calls. MakeGerman prepares the main app, AddGermanSubcommand then adds commands that inherit its
 * settings, and GermanParseError translates an exception after parsing failed. The translation
 * relies on the exception's type and on the English text of its message.
 */
#include "cli/GermanCli.h"

namespace quorbel {

// The first argument of each label() call is CLI11's own key; a key it does not know has no effect
// and the English word stays. The option defaults apply only to options added later, so the group
// is set before the help flag is created anew.
void MakeGerman(CLI::App& app) {
  auto formatter = app.get_formatter();
  formatter->label("Usage", "Aufruf");
  formatter->label("OPTIONS", "OPTIONEN");
  formatter->label("SUBCOMMAND", "BEFEHL");
  formatter->label("SUBCOMMANDS", "BEFEHLE");
  formatter->label("Positionals", "Argumente");
  formatter->label("REQUIRED", "Pflicht");
  formatter->label("Needs", "Braucht");
  formatter->label("Excludes", "Schließt aus");
  formatter->label("Env", "Umgebung");
  app.option_defaults()->group("Optionen");
  app.set_help_flag("-h,--help", "Diese Hilfe zeigen und beenden");
}

// `app` must have a help flag, because the subcommand gets its own from it and get_help_ptr()
// would otherwise be null. The returned pointer is owned by `app`.
CLI::App* AddGermanSubcommand(CLI::App& app, const std::string& name,
                              const std::string& description) {
  CLI::App* command = app.add_subcommand(name, description)->group("Befehle");
  // The help flag a subcommand takes over keeps CLI11's own group name.
  command->get_help_ptr()->group("Optionen");
  return command;
}

namespace {

// The text after the first ": " of an English CLI11 message: the names it lists.
std::string ListedNames(const std::string& message) {
  const auto colon = message.find(": ");
  return colon == std::string::npos ? std::string() : message.substr(colon + 2);
}

// The filter that accepts everything matters: without a filter, get_subcommands() gives only the
// commands found in the parsed call, and here none was.
std::string CommandNames(const CLI::App& app) {
  std::string names;
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
    if (!names.empty()) names += ", ";
    names += command->get_name();
  }
  return names;
}

}  // namespace

// The missing command is tested first because "A subcommand is required" also ends in the suffix
// and would otherwise be reported as an argument. For an argument the suffix is cut off: "FILE is
// required" has 16 characters, less 12 leaves "FILE". A required error worded differently falls
// through to the general sentence at the end.
std::string GermanParseError(const CLI::App& app, const CLI::ParseError& error) {
  const std::string message = error.what();
  const std::string help = " Hilfe: quorbel-levels --help";
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
    const std::string suffix = " is required";
    if (message.starts_with("A subcommand")) {
      return "Es fehlt der Befehl (" + CommandNames(app) + ")." + help;
    }
    if (message.ends_with(suffix)) {
      return "Es fehlt das Argument " + message.substr(0, message.size() - suffix.size()) + "." +
             help;
    }
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    return "Unerwartete Argumente: " + ListedNames(message) + "." + help;
  }
  return "Ungültiger Aufruf." + help;
}

}  // namespace quorbel
