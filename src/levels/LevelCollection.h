#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorbel {

// One level as stored: its map, its password in plain text and the numbers of charges and
// energy fields it grants. The level being played is kept apart from this (the game's
// Playfield), so editing a stored level never touches a game in progress.
struct LevelEntry {
  std::string Map;       // a LevelString: 240 digits, row 0 first (not checked here)
  std::string Password;  // bytes in the single-byte code page of level files
  std::uint8_t Fields = 0;
  std::uint8_t Charges = 0;

  friend bool operator==(const LevelEntry&, const LevelEntry&) = default;
};

// An ordered set of levels; entry i is level i + 1.
using LevelCollection = std::vector<LevelEntry>;

}  // namespace quorbel
