#include "solver/StateTable.h"

#include <algorithm>

#include "solver/PackedState.h"

namespace quorbel::solver {

namespace {

constexpr std::size_t FirstSlots = 16;

constexpr std::uint64_t TagOf(std::uint64_t hash) {
  return hash & 0xFFFF'FFFF'0000'0000u;
}

// Within its segment a state's first slot comes from the hash bits just below the segment's,
// which its slot keeps.
std::size_t FirstSlot(std::uint64_t hashOrSlot, std::size_t slots) {
  return static_cast<std::size_t>(hashOrSlot >> 32) & (slots - 1);
}

}  // namespace

StateTable::Block::Block(std::size_t words)
    : states(std::make_unique_for_overwrite<std::uint64_t[]>(BlockSize * words)),
      links(std::make_unique_for_overwrite<std::uint32_t[]>(BlockSize)) {}

StateTable::StateTable(std::size_t words) : words_(words) {
  for (Segment& segment : segments_) segment.slots.assign(FirstSlots, 0);
}

const std::uint64_t* StateTable::State(std::uint32_t number) const {
  return &blocks_[number >> BlockBits].states[(number & (BlockSize - 1)) * words_];
}

StateTable::Inserted StateTable::Insert(const std::uint64_t* state, std::uint32_t parent,
                                        unsigned key) {
  const std::uint64_t hash = Hash(state, words_);
  Segment& segment = segments_[hash >> (64 - SegmentBits)];
  if (std::uint64_t{segment.used + 1} * 4 > segment.slots.size() * 3) Grow(segment);
  const std::size_t mask = segment.slots.size() - 1;
  for (std::size_t slot = FirstSlot(hash, segment.slots.size());; slot = (slot + 1) & mask) {
    const std::uint64_t entry = segment.slots[slot];
    if (entry == 0) {
      if (size_ % BlockSize == 0) blocks_.emplace_back(words_);
      Block& block = blocks_.back();
      std::copy_n(state, words_, &block.states[(size_ % BlockSize) * words_]);
      block.links[size_ % BlockSize] = parent << 3 | key;
      segment.slots[slot] = TagOf(hash) | ++size_;
      ++segment.used;
      return {size_ - 1, true};
    }
    const auto number = static_cast<std::uint32_t>(entry) - 1;
    if (TagOf(entry) == TagOf(hash) && std::equal(state, state + words_, State(number))) {
      return {number, false};
    }
  }
}

void StateTable::Relink(std::uint32_t number, std::uint32_t parent, unsigned key) {
  Link(number) = parent << 3 | key;
}

void StateTable::Grow(Segment& segment) {
  std::vector<std::uint64_t> slots(segment.slots.size() * 2, 0);
  const std::size_t mask = slots.size() - 1;
  for (const std::uint64_t entry : segment.slots) {
    if (entry == 0) continue;
    std::size_t slot = FirstSlot(entry, slots.size());
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = entry;
  }
  segment.slots.swap(slots);
}

std::uint64_t StateTable::Bytes() const {
  std::uint64_t bytes = blocks_.capacity() * sizeof(Block) + sizeof(*this);
  bytes += blocks_.size() * BlockSize * (words_ * sizeof(std::uint64_t) + sizeof(std::uint32_t));
  for (const Segment& segment : segments_)
    bytes += segment.slots.capacity() * sizeof(std::uint64_t);
  return bytes;
}

}  // namespace quorbel::solver
