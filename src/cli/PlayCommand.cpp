/*
 * Plays a key tape on one level without a window and returns the final state, together with what
 * the host gathered in panels and messages, as JSON.
 */
#include "cli/PlayCommand.h"

#include "cli/LevelSource.h"
#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "engine/StateJson.h"
#include "engine/Tape.h"

namespace quorbel {

namespace {

std::string TapeText(const std::string& tape) {
  // '@' is no tape token, so no valid tape is mistaken for a path.
  if (tape.empty() || tape[0] != '@') return tape;
  return ReadFileOrThrow(tape.substr(1));
}

}  // namespace

std::string RunPlay(const std::string& source, const std::string& level, const std::string& tape) {
  HeadlessHost host;
  GameEngine engine(host);
  LoadSource(engine, source);
  // Parsed before the level starts, so a faulty tape is reported ahead of a bad LEVEL.
  auto steps = ParseTape(TapeText(tape));
  StartLevel(engine, level);
  PlayTape(engine, std::move(steps));
  return StateJson(engine, host.panels, host.messages);
}

}  // namespace quorbel
