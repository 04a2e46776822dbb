#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "solver/PackedState.h"

namespace quorbel::solver {

// The states a search has visited, each once, numbered in the order they came, with the key
// that led to each from its parent, so that a tape can be read back from any state.
//
// Memory: the states live in blocks that never move (a growing table never holds two copies
// of them), 132 bytes a state with its link. The hash index is an open-addressing array of
// slots, each a state number and 32 bits of its hash, so that a probe past another state
// seldom reads that state; it is kept between three eighths and three quarters full, 11 to 22
// bytes a state.
class StateTable {
 public:
  static constexpr std::uint32_t NoParent = (std::uint32_t{1} << 29) - 1;
  static constexpr std::uint32_t MaxStates = NoParent;

  StateTable();

  struct Inserted {
    std::uint32_t number;  // of the state, new or found
    bool added;            // false when it was there already
  };

  // Adds `state`, reached from state `parent` by key number `key` (0 to 7), unless it is
  // there already. A new state's number is Size() - 1.
  Inserted Insert(const PackedState& state, std::uint32_t parent, unsigned key);
  // A shorter way to state `number`: from `parent` by key `key`.
  void Relink(std::uint32_t number, std::uint32_t parent, unsigned key);

  std::uint32_t Size() const { return size_; }
  const PackedState& State(std::uint32_t number) const;
  std::uint32_t Parent(std::uint32_t number) const { return Link(number) >> 3; }
  unsigned Key(std::uint32_t number) const { return Link(number) & 7; }

  // Every byte the table holds.
  std::uint64_t Bytes() const;

 private:
  static constexpr std::uint32_t BlockBits = 14;
  static constexpr std::uint32_t BlockSize = std::uint32_t{1} << BlockBits;
  // A state on a 128-byte boundary spans two cache lines, which the processor fetches as a
  // pair: a lookup that compares it waits for one miss instead of two or three.
  struct alignas(128) Stored {
    PackedState state;
  };
  struct Block {
    Stored states[BlockSize];
    std::uint32_t links[BlockSize];  // parent << 3 | key
  };

  std::uint32_t Link(std::uint32_t number) const {
    return blocks_[number >> BlockBits]->links[number & (BlockSize - 1)];
  }
  std::uint32_t& Link(std::uint32_t number) {
    return blocks_[number >> BlockBits]->links[number & (BlockSize - 1)];
  }
  void Grow();

  std::vector<std::unique_ptr<Block>> blocks_;
  // State number + 1 in the low half, 0 for a free slot; the high half of the hash above.
  std::vector<std::uint64_t> slots_;
  std::uint32_t size_ = 0;
};

}  // namespace quorbel::solver
