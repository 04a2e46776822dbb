#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/GameEngine.h"

namespace quorbel::solver {

// The level-scoped state of an engine that a key press and the ticks after it read and
// change, unpacked: copied into the engine before every key.
struct PlayState {
  PlayfieldGrid Playfield;
  int PlayerX, PlayerY, SunsLeft, ChargesLeft, FieldsLeft;
  int ChargeCol, ChargeRow, FieldCol, FieldRow;
};

PlayState PlayStateOf(const QuietEngine& engine);
void Apply(const PlayState& state, QuietEngine& engine);

// How the states of one level are packed: only what can still differ between two states of
// patient play, in as few bits as it needs, so that a state of an open level fits in a word
// or a few.
//
// The layout is made from the level's start. A moon moves down, down beside itself and
// sideways (pushed), through anything but a wall (through walls too while a charge may open
// them); the cells it can get to this way are the moons' reach. A cell keeps one code for
// each kind it can hold: its kind at the start; a moon and the free cell in the reach; the
// free cell, a charge and a field (as the level has them) where the player may stand; the
// free cell where a blast may come. Outside the reach no rule but the player's step reads a
// cell, and stardust, free cells, a charge or a field let him in alike: they all read as one
// code there and unpack as a free cell. So a cell that can hold only one code is not stored
// at all: a wall nothing can open, and stardust no moon can reach, dug or not. The player's
// own cell packs as free and unpacks as the player; his cell, the waiting charge, the active
// field and the suns, charges and fields left follow in as many bits as the level needs.
// Two states pack alike exactly when the rules treat them alike from then on.
class StateLayout {
 public:
  // `engine` holds the level at its start.
  explicit StateLayout(const QuietEngine& engine);

  // Words of 64 bits a packed state takes: the same for every state of the level.
  std::size_t Words() const { return words_; }

  // Writes Words() words at `words`.
  void Pack(const QuietEngine& engine, std::uint64_t* words) const;
  PlayState Unpack(const std::uint64_t* words) const;

  // How many cells a state stores the kind of.
  int StoredCells() const { return static_cast<int>(cells_.size()); }

 private:
  static constexpr int Kinds = 9;  // CellPlayer to CellEnergyField
  // Where a value lies: in word `word` from bit `shift` on, `bits` wide. No value straddles
  // two words, so that each is read and written with one shift.
  struct Place {
    std::uint16_t word = 0;
    std::uint8_t shift = 0, bits = 0;
  };
  struct StoredCell {
    std::uint16_t grid;  // the cell's index in the grid
    std::uint8_t column, row;
    Place place;
    std::array<std::uint8_t, Kinds> codeOf;  // by kind
    std::array<std::uint8_t, Kinds> kindOf;  // by code
  };
  enum Value { PlayerCell, ChargeCell, FieldCell, ChargesLeft, FieldsLeft, SunsLeft, Values };

  // Places a value of `bits` bits after those placed so far.
  Place PlaceNext(int bits);

  PlayState base_;  // the start, with each cell that is not stored as it always unpacks
  std::vector<StoredCell> cells_;           // in the order of their words
  std::vector<std::uint32_t> cellsBefore_;  // by word: the cells in the words before it
  std::array<Place, Values> values_{};
  std::size_t cellWords_ = 0;  // the words that hold cells
  std::size_t words_ = 0;
  int used_ = 64;  // bits of the last word placed so far
};

std::uint64_t Hash(const std::uint64_t* words, std::size_t count);

}  // namespace quorbel::solver
