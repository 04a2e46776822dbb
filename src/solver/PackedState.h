#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/GameEngine.h"

namespace quorbel::solver {

// A state of the search unpacked is the engine's position, copied into the engine before every
// key.
using quorbel::PlayState;

inline PlayState PlayStateOf(const QuietEngine& engine) {
  return engine;
}
inline void Apply(const PlayState& state, QuietEngine& engine) {
  static_cast<PlayState&>(engine) = state;
}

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
// own cell packs as free and unpacks as the player; the earth keeps its place; his cell, the
// waiting charge, the active field and the suns, charges and fields left come first, in as many
// bits as the level needs (at most 48: they all lie in the first word).
//
// Where few moons have a wide reach, the moons' cells are kept as a list instead, one cell
// number a moon in ascending order (a moon a blast destroyed at the end, as no cell): then a
// cell of the reach needs no code of its own for a moon, and stardust under scattered moons
// takes one bit a cell instead of two. A layout lists the moons when that packs a state into
// fewer bytes. Two states pack alike exactly when the rules treat them alike from then on.
class StateLayout {
 public:
  // How the moons' cells are kept: as the smaller state packs, or either way.
  enum class Moons { Smaller, InCells, Listed };

  // `engine` holds the level at its start.
  explicit StateLayout(const QuietEngine& engine, Moons moons = Moons::Smaller);

  // Words of 64 bits a packed state takes: the same for every state of the level.
  std::size_t Words() const { return words_; }
  // The bytes of those words that may hold bits: the rest of the last word is always zero, so
  // a table need not keep it (the bytes of a word in memory, low ones first).
  std::size_t Bytes() const { return (words_ - 1) * 8 + static_cast<std::size_t>(used_ + 7) / 8; }
  // Whether the moons' cells are kept as a list (see above).
  bool ListsMoons() const { return !moons_.empty(); }

  // Writes Words() words at `words`.
  void Pack(const QuietEngine& engine, std::uint64_t* words) const;
  // The same words as Pack for the engine's state after a key pressed on `parent`, which packs
  // as `parentWords`: only the cells in which the playfield differs from the parent's are
  // coded anew. False when the key led back to the parent (it packs alike): many keys change
  // nothing, such as a step into a wall, and a search need not look that state up.
  bool PackChild(const QuietEngine& engine, const PlayState& parent,
                 const std::uint64_t* parentWords, std::uint64_t* words) const;
  PlayState Unpack(const std::uint64_t* words) const;

 private:
  static constexpr int Kinds = CellKindCount;
  static constexpr std::uint16_t NotStored = 0xFFFF;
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

  StateLayout(const QuietEngine& engine, bool listMoons);
  static StateLayout Chosen(const QuietEngine& engine, Moons moons);

  static std::uint64_t BitsOf(Place place) {
    return ((std::uint64_t{1} << place.bits) - 1) << place.shift;
  }
  static std::uint64_t Take(Place place, const std::uint64_t* words) {
    return (words[place.word] & BitsOf(place)) >> place.shift;
  }
  static void PutAt(Place place, std::uint64_t value, std::uint64_t* words) {
    words[place.word] = (words[place.word] & ~BitsOf(place)) | value << place.shift;
  }

  // Places a value of `bits` bits after those placed so far.
  Place PlaceNext(int bits);
  // The engine's values in the bits of the first word, where they all lie.
  std::uint64_t ValueBits(const PlayState& state) const;
  // Writes the list of moons: `kept` and `arrived` are cell numbers in ascending order.
  void PutMoons(const std::uint8_t* kept, std::size_t keptCount, const std::uint8_t* arrived,
                std::size_t arrivedCount, std::uint64_t* words) const;

  PlayState base_;  // the start, with each cell that is not stored as it always unpacks
  std::array<Place, Values> values_{};
  std::uint64_t valueMask_ = 0;    // the bits of the first word that hold values
  std::vector<Place> moons_;       // the list of moons' cells, when there is one
  std::vector<StoredCell> cells_;  // in the order of their words
  std::size_t firstCellWord_ = 0;
  std::vector<std::uint32_t> cellsBefore_;  // by word from firstCellWord_: the cells before it
  std::array<std::uint16_t, PlayfieldGrid::GridColumns * PlayfieldGrid::GridRows> storedAt_{};
  std::size_t words_ = 0;
  int used_ = 64;  // bits of the last word placed so far
};

std::uint64_t Hash(const std::uint64_t* words, std::size_t count);

}  // namespace quorbel::solver
