#include "cli/PlayCommand.h"

#include <nlohmann/json.hpp>

#include "cli/LevelSource.h"
#include "cli/Tape.h"
#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "levels/LevelMap.h"

namespace quorbel {

namespace {

std::string TapeText(const std::string& tape) {
  if (tape.empty() || tape[0] != '@') return tape;
  return ReadFileOrThrow(tape.substr(1));
}

}  // namespace

std::string RunPlay(const std::string& source, const std::string& level, const std::string& tape) {
  HeadlessHost host;
  GameEngine engine(host);
  LoadSource(engine, source);
  const auto steps = ParseTape(TapeText(tape));
  StartLevel(engine, level);
  PlayTape(engine, steps);

  nlohmann::ordered_json out;
  out["LevelNo"] = engine.LevelNo;
  out["LevelCount"] = engine.LevelCount;
  out["SunsLeft"] = engine.SunsLeft;
  out["ChargesLeft"] = engine.ChargesLeft;
  out["FieldsLeft"] = engine.FieldsLeft;
  out["PlayerX"] = engine.PlayerX;
  out["PlayerY"] = engine.PlayerY;
  out["EarthCol"] = engine.EarthCol;
  out["EarthRow"] = engine.EarthRow;
  out["ChargeCol"] = engine.ChargeCol;
  out["ChargeRow"] = engine.ChargeRow;
  out["FieldCol"] = engine.FieldCol;
  out["FieldRow"] = engine.FieldRow;
  out["Timer1"] = engine.Timer1();
  out["Playfield"] = MapOfGrid(engine.Playfield);
  out["Panels"] = host.panels;
  auto messages = nlohmann::ordered_json::array();
  for (const auto& message : host.messages) {
    messages.push_back({{"caption", message.Caption}, {"text", message.Text}});
  }
  out["Messages"] = messages;
  return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace quorbel
