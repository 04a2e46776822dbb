// quorbel-levels: the command-line tool for level sets and key tapes.
#include <CLI/CLI.hpp>
#include <iostream>

#include "PlayCommand.h"
#include "Tape.h"

int main(int argc, char** argv) {
  CLI::App app{"Quorbel level tool: replays key tapes on level sets."};
  app.require_subcommand(1);

  std::string source, level, tape;
  auto* play = app.add_subcommand("play", "Play TAPE on level LEVEL of SOURCE and print the final state as JSON.");
  play->add_option("SOURCE", source, "'builtin' or a level collection file")->required();
  play->add_option("LEVEL", level, "number of the level to start, from 1")->required();
  play->add_option("TAPE", tape,
                   "keys L R U D S E X K, '.' one timer interval, '*' intervals until the timer "
                   "is off, P\"password\", counts before tokens, '#' comments; @PATH reads a file")
      ->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << "quorbel-levels: " << error.what() << '\n';
    return 2;
  }

  try {
    if (play->parsed()) std::cout << RunPlay(source, level, tape) << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "quorbel-levels: " << error.what() << '\n';
    return 2;
  }
}
