#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/GameEngine.h"

namespace quorbel::solver {

// One state of patient play in 126 bytes: the 240 visible cells two a byte, then the player's
// cell, the waiting charge and the active field (cell numbers, NoCell when absent) and the
// suns, charges and fields left. Everything else the rules read is the same in every state of
// a level: the ring of walls, the earth's cell (a blast that destroys it loses the attempt)
// and the timer, which is off whenever the next key comes.
struct PackedState {
  static constexpr std::uint8_t NoCell = 0xFF;

  std::array<std::uint8_t, 120> cells;  // six bytes a column, two rows a byte
  std::uint8_t player;
  std::uint8_t charge;
  std::uint8_t field;
  std::uint8_t suns;
  std::uint8_t charges;
  std::uint8_t fields;

  friend bool operator==(const PackedState&, const PackedState&) = default;
};
static_assert(sizeof(PackedState) == 126);

// The level-scoped state of an engine that a key press and the ticks after it read and
// change, unpacked: copied into the engine before every key.
struct PlayState {
  PlayfieldGrid Playfield;
  int PlayerX, PlayerY, SunsLeft, ChargesLeft, FieldsLeft;
  int ChargeCol, ChargeRow, FieldCol, FieldRow;
};

PackedState Pack(const QuietEngine& engine);
// `into` must hold the ring of walls already (a copy of the level's start does).
void Unpack(const PackedState& state, PlayState& into);
PlayState PlayStateOf(const QuietEngine& engine);
void Apply(const PlayState& state, QuietEngine& engine);

std::uint64_t Hash(const PackedState& state);

}  // namespace quorbel::solver
