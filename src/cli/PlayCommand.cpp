#include "cli/PlayCommand.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "cli/LevelSource.h"
#include "cli/Tape.h"
#include "engine/BuiltinLevels.h"
#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "levels/LevelMap.h"

namespace quorbel {

int ParseLevelNumber(const std::string& text, int levelCount) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw UsageError("LEVEL „" + text + "“ ist keine ganze Zahl.");
  }
  if (number < 1 || number > levelCount) {
    throw UsageError("LEVEL " + text + " liegt nicht zwischen 1 und " + std::to_string(levelCount) +
                     ".");
  }
  return number;
}

namespace {

std::string TapeText(const std::string& tape) {
  if (tape.empty() || tape[0] != '@') return tape;
  return ReadFileOrThrow(tape.substr(1));
}

}  // namespace

LevelCollection LoadSourceLevels(const std::string& source) {
  if (source == "builtin") return BuiltinLevelCollection();
  auto file = ReadLevelFileOfEitherForm(source);
  if (const auto unplayable = FindUnplayableLevel(file.contents)) {
    throw UsageError("SOURCE „" + source + "“: " + *unplayable);
  }
  return std::move(file.contents.levels);
}

// The built-in set keeps its stored scrambled passwords, as the game sets it up.
void LoadSource(GameEngine& engine, const std::string& source) {
  if (source == "builtin") {
    engine.SetUpBuiltinLevels();
  } else {
    engine.SetLevelSet(LoadSourceLevels(source));
  }
}

void StartLevel(GameEngine& engine, const std::string& level) {
  engine.LevelNo = ParseLevelNumber(level, engine.LevelCount) - 1;
  engine.NextLevel();
}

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
    messages.push_back({{"caption", message.caption}, {"text", message.text}});
  }
  out["Messages"] = messages;
  return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace quorbel
