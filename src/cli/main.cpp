// quorbel-levels: the command-line tool for level sets and key tapes. Its commands are the
// entries of the tool's table (cli/ToolCommand.h); main only hands the call to the one named.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "cli/CliTexts.h"
#include "cli/ToolCommand.h"
#include "texts/Language.h"
#include "texts/Text.h"

using namespace quorbel;

int main(int argc, char** argv) {
  ChooseLanguageFromEnvironment();
  CLI::App app{Text(TextId::CliDescription)};
  UseCatalogueTexts(app);
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("quorbel-levels ") + QUORBEL_VERSION,
                       Text(TextId::CliVersionFlag));
  std::vector<std::pair<CLI::App*, std::unique_ptr<ToolCommand>>> commands;
  for (const ToolCommandEntry& entry : ToolCommands()) {
    CLI::App* parser = AddToolCommand(app, entry.name, entry.help());
    commands.emplace_back(parser, entry.setUp(*parser));
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answered) {  // --help, --version
    return app.exit(answered);
  } catch (const CLI::ParseError& error) {
    std::cerr << "quorbel-levels: " << ParseErrorText(app, error) << '\n';
    return 2;
  }
  for (auto& [parser, command] : commands) {
    if (parser->parsed()) return RunToolCommand(*command, std::cout, std::cerr);
  }
  return 2;  // not reached: the parser requires a command
}
