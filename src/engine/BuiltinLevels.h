#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "levels/LevelCollection.h"

namespace quorbel {

// One level of the set the game plays after start. The password is kept only in the form
// GameScrambler::kodieren gives; the status bar shows it unscrambled.
struct BuiltinLevel {
  std::string_view Map;  // a LevelString
  std::string_view ScrambledPassword;
  std::uint8_t Charges;
  std::uint8_t Fields;
};

extern const std::array<BuiltinLevel, 9> BuiltinLevels;

// The nine as a collection, with their passwords in plain text.
LevelCollection BuiltinLevelCollection();

}  // namespace quorbel
