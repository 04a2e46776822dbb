/*
 * Turns the engine's current position and the caller's panels and messages into one line of JSON,
 * and only reads the engine while doing so. The ordered JSON type keeps the keys in the order of
 * their assignment, so moving an assignment changes the returned text.
 */
#include "engine/StateJson.h"

#include <nlohmann/json.hpp>

#include "engine/GameEngine.h"
#include "levels/LevelMap.h"

namespace quorbel {

std::string StateJson(const GameEngine& engine, const std::array<std::string, 4>& panels,
                      const std::vector<Message>& messages) {
  // Every field of the position by name, so that one added to PlayState does not compile
  // until it is written here too.
  const auto& [playfield, playerX, playerY, sunsLeft, chargesLeft, fieldsLeft, earthCol, earthRow,
               chargeCol, chargeRow, fieldCol, fieldRow] = static_cast<const PlayState&>(engine);
  nlohmann::ordered_json out;
  out["LevelNo"] = engine.LevelNo;
  out["LevelCount"] = engine.LevelCount;
  out["SunsLeft"] = sunsLeft;
  out["ChargesLeft"] = chargesLeft;
  out["FieldsLeft"] = fieldsLeft;
  out["PlayerX"] = playerX;
  out["PlayerY"] = playerY;
  out["EarthCol"] = earthCol;
  out["EarthRow"] = earthRow;
  out["ChargeCol"] = chargeCol;
  out["ChargeRow"] = chargeRow;
  out["FieldCol"] = fieldCol;
  out["FieldRow"] = fieldRow;
  out["Timer1"] = engine.Timer1();
  out["Playfield"] = MapOfGrid(playfield);
  out["Panels"] = panels;
  // Created as an array so that a game without messages gives [] and not null.
  auto shown = nlohmann::ordered_json::array();
  for (const Message& message : messages) {
    shown.push_back({{"caption", message.Caption}, {"text", message.Text}});
  }
  out["Messages"] = shown;
  // Indent -1 keeps everything on one line, and the replace handler keeps dump from throwing on
  // bytes that are not valid UTF-8.
  return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace quorbel
