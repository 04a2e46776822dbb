/*
 * Copies the engine's public state, the panels and the messages into one JSON object and
 * serialises it, leaving the engine unchanged. The object keeps insertion order, so the order of
 * the assignments is the order of the output.
 */
#include "engine/StateJson.h"

#include <nlohmann/json.hpp>

#include "engine/GameEngine.h"
#include "levels/LevelMap.h"

namespace quorbel {

std::string StateJson(const GameEngine& engine, const std::array<std::string, 4>& panels,
                      const std::vector<Message>& messages) {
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
  out["Panels"] = panels;
  // Made an array explicitly so that no messages print as [] and not as null.
  auto shown = nlohmann::ordered_json::array();
  for (const Message& message : messages) {
    shown.push_back({{"caption", message.Caption}, {"text", message.Text}});
  }
  out["Messages"] = shown;
  // Indent -1 gives the single line; without the replace handler, dump would throw on invalid
  // UTF-8.
  return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace quorbel
