#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/GameEngineFwd.h"
#include "levels/Message.h"

namespace quorbel {

// The state of a game as one line of JSON, the form `quorbel-levels play` prints and the web
// page returns: the level set's size and the level's number, the counters and positions under
// the engine's names, the timer, the playfield as a 240-digit map, the four status panels and
// every message box shown (caption and text). Bytes that are no UTF-8 are written as U+FFFD.
std::string StateJson(const GameEngine& engine, const std::array<std::string, 4>& panels,
                      const std::vector<Message>& messages);

}  // namespace quorbel
