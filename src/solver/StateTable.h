#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace quorbel::solver {

// The states a search has visited, each once, numbered in the order they came, with the key
// that led to each from its parent, so that a tape can be read back from any state. A state
// is a fixed number of words, of which only the first bytes may hold bits (a level's
// StateLayout gives both).
//
// Memory: the states live in blocks that never move, those bytes and a link of 4 bytes each.
// The hash index is split by the top bits of the hash into segments that grow one at a time,
// each an open-addressing array of slots, a state number and 32 bits of its hash, kept
// between three eighths and three quarters full (11 to 22 bytes a state). A segment grows
// from the hash bits in its slots alone, without reading a stored state, and holds its old
// and new slots only while it is rebuilt, a 256th of the index: growing never stalls a
// search and never needs two copies of the whole index.
class StateTable {
 public:
  static constexpr std::uint32_t NoParent = (std::uint32_t{1} << 29) - 1;
  static constexpr std::uint32_t MaxStates = NoParent;

  // States of `bytes` bytes: in words of 64 bits, whose bytes past those are zero.
  explicit StateTable(std::size_t bytes);

  struct Inserted {
    std::uint32_t number;  // of the state, new or found
    bool added;            // false when it was there already
  };

  // Adds the state of Words() words at `state`, reached from state `parent` by key number
  // `key` (0 to 7), unless it is there already. A new state's number is Size() - 1.
  Inserted Insert(const std::uint64_t* state, std::uint32_t parent, unsigned key);
  // A shorter way to state `number`: from `parent` by key `key`.
  void Relink(std::uint32_t number, std::uint32_t parent, unsigned key);

  std::size_t Words() const { return words_; }
  std::uint32_t Size() const { return size_; }
  // Writes the Words() words of state `number` at `words`.
  void State(std::uint32_t number, std::uint64_t* words) const;
  std::uint32_t Parent(std::uint32_t number) const { return Link(number) >> 3; }
  unsigned Key(std::uint32_t number) const { return Link(number) & 7; }

  // Every byte the table holds.
  std::uint64_t Bytes() const;

 private:
  static constexpr std::uint32_t BlockBits = 14;
  static constexpr std::uint32_t BlockSize = std::uint32_t{1} << BlockBits;
  static constexpr int SegmentBits = 8;
  static constexpr std::size_t Segments = std::size_t{1} << SegmentBits;

  struct Block {
    explicit Block(std::size_t bytes);
    std::unique_ptr<std::uint8_t[]> states;
    std::unique_ptr<std::uint32_t[]> links;  // parent << 3 | key
  };
  // State number + 1 in the low half, 0 for a free slot; the high half of the hash above.
  struct Segment {
    std::vector<std::uint64_t> slots;
    std::uint32_t used = 0;
  };

  std::uint32_t Link(std::uint32_t number) const {
    return blocks_[number >> BlockBits].links[number & (BlockSize - 1)];
  }
  std::uint32_t& Link(std::uint32_t number) {
    return blocks_[number >> BlockBits].links[number & (BlockSize - 1)];
  }
  const std::uint8_t* Stored(std::uint32_t number) const {
    return &blocks_[number >> BlockBits].states[(number & (BlockSize - 1)) * bytes_];
  }
  // Whether stored state `number` is the one of Words() words at `state`.
  bool Holds(std::uint32_t number, const std::uint64_t* state) const;
  static void Grow(Segment& segment);

  std::size_t bytes_;
  std::size_t words_;
  std::uint64_t lastWordMask_;  // the bits of a state's last word that lie within its bytes
  std::vector<Block> blocks_;
  std::array<Segment, Segments> segments_;
  std::uint32_t size_ = 0;
};

}  // namespace quorbel::solver
