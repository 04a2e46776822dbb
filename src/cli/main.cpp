// quorbel-levels: the command-line tool for level sets and key tapes.
#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/LevelsCommands.h"
#include "cli/PlayCommand.h"
#include "cli/RenderCommand.h"
#include "cli/Tape.h"

using namespace quorbel;

int main(int argc, char** argv) {
  CLI::App app{
      "Quorbel level tool: checks and converts level files, replays key tapes on level sets."};
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("quorbel-levels ") + QUORBEL_VERSION,
                       "Version ausgeben und beenden");

  std::string source, level, tape;
  auto* play = app.add_subcommand(
      "play", "Play TAPE on level LEVEL of SOURCE and print the final state as JSON.");
  play->add_option("SOURCE", source, "'builtin' or a level collection file (plain or scrambled)")
      ->required();
  play->add_option("LEVEL", level, "number of the level to start, from 1")->required();
  play->add_option("TAPE", tape,
                   "keys L R U D S E X K, '.' one timer interval, '*' intervals until the timer "
                   "is off, P\"password\", counts before tokens, '#' comments; @PATH reads a file")
      ->required();

  std::string file;
  auto* check = app.add_subcommand("check",
                                   "Check every level of FILE (plain or scrambled). Exit 0: all "
                                   "well-formed, 1: not, 2: unreadable.");
  check->add_option("FILE", file, "a level collection file")->required();

  std::string in, out;
  auto* scramble =
      app.add_subcommand("scramble", "Save the plain level file IN in the scrambled form as OUT.");
  auto* unscramble = app.add_subcommand(
      "unscramble", "Save the scrambled level file IN in the plain form as OUT.");
  for (auto* command : {scramble, unscramble}) {
    command->add_option("IN", in, "the level file to read")->required();
    command->add_option("OUT", out, "the level file to write (replaced whole)")->required();
  }

  std::string picture;
  auto* render = app.add_subcommand(
      "render", "Draw level LEVEL of SOURCE at its start into the bitmap OUT (640 x 384).");
  render->add_option("SOURCE", source, "'builtin' or a level collection file (plain or scrambled)")
      ->required();
  render->add_option("LEVEL", level, "number of the level, from 1")->required();
  render->add_option("OUT", picture, "the BMP file to write (replaced whole)")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answered) {  // --help, --version
    return app.exit(answered);
  } catch (const CLI::ParseError& error) {
    std::cerr << "quorbel-levels: " << error.what() << '\n';
    return 2;
  }

  try {
    if (play->parsed()) std::cout << RunPlay(source, level, tape) << '\n';
    if (check->parsed()) return RunCheck(file, std::cout);
    if (scramble->parsed()) RunScramble(in, out);
    if (unscramble->parsed()) RunUnscramble(in, out);
    if (render->parsed()) RunRender(source, level, picture);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "quorbel-levels: " << error.what() << '\n';
    return 2;
  }
}
