/*
 * Replays a key tape on a level without a window and writes the final state as JSON. SetUpPlay
 * ties the parsed arguments to a PlayCommand, whose Run hands them to RunPlay. There one
 * HeadlessHost serves the engine during play and then supplies the panels and messages for the
 * result.
 */
#include "cli/PlayCommand.h"

#include <ostream>

#include "cli/CliTexts.h"
#include "cli/LevelSource.h"
#include "cli/ToolCommand.h"
#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "engine/StateJson.h"
#include "engine/Tape.h"
#include "texts/Language.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

std::string TapeText(const std::string& tape) {
  // A leading '@' names a file: "@a.tape" reads a.tape, while "3R" is the tape itself.
  if (tape.empty() || tape[0] != '@') return tape;
  return ReadFileOrThrow(tape.substr(1));
}

struct PlayCommand final : ToolCommand {
  std::string source, level, tape;

  int Run(std::ostream& out) override {
    out << RunPlay(source, level, tape) << '\n';
    return 0;
  }
};

std::unique_ptr<ToolCommand> SetUpPlay(CLI::App& parser) {
  auto command = std::make_unique<PlayCommand>();
  AddSourceArgument(parser, command->source);
  AddLevelArgument(parser, command->level);
  AddArgument(parser, "TAPE", command->tape, Text(TextId::CliTapeHelp));
  return command;
}

const ToolCommandRegistration PlayEntry({"play", 10, [] { return Text(TextId::CliPlayHelp); },
                                         SetUpPlay});

}  // namespace

std::string RunPlay(const std::string& source, const std::string& level, const std::string& tape) {
  HeadlessHost host;
  GameEngine engine(host);
  LoadSource(engine, source);
  auto steps = ParseTape(TapeText(tape));
  // The source must be loaded by now, since the number is checked against its level count.
  const int number = ParseLevelNumber(level, engine.LevelCount);
  // The state is a contract for scripts: its panels and boxes are the German ones in every
  // language of the tool.
  const ScopedLanguage german(Language::German);
  // NextLevel moves on by one, so level 1 is started from 0.
  engine.LevelNo = number - 1;
  engine.NextLevel();
  PlayTape(engine, std::move(steps));
  return StateJson(engine, host.panels, host.messages);
}

}  // namespace quorbel
