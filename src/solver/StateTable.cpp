#include "solver/StateTable.h"

namespace quorbel::solver {

StateTable::StateTable() : slots_(std::size_t{1} << 16, 0) {}

const PackedState& StateTable::State(std::uint32_t number) const {
  return blocks_[number >> BlockBits]->states[number & (BlockSize - 1)].state;
}

namespace {

constexpr std::uint64_t TagOf(std::uint64_t hash) {
  return hash & 0xFFFF'FFFF'0000'0000u;
}

}  // namespace

StateTable::Inserted StateTable::Insert(const PackedState& state, std::uint32_t parent,
                                        unsigned key) {
  if (std::uint64_t{size_ + 1} * 4 > slots_.size() * 3) Grow();
  const std::uint64_t hash = Hash(state);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint64_t entry = slots_[slot];
    if (entry == 0) {
      if (size_ % BlockSize == 0) blocks_.push_back(std::make_unique_for_overwrite<Block>());
      Block& block = *blocks_.back();
      block.states[size_ % BlockSize].state = state;
      block.links[size_ % BlockSize] = parent << 3 | key;
      slots_[slot] = TagOf(hash) | ++size_;
      return {size_ - 1, true};
    }
    const auto number = static_cast<std::uint32_t>(entry) - 1;
    if (TagOf(entry) == TagOf(hash) && State(number) == state) return {number, false};
  }
}

void StateTable::Relink(std::uint32_t number, std::uint32_t parent, unsigned key) {
  Link(number) = parent << 3 | key;
}

void StateTable::Grow() {
  std::vector<std::uint64_t> slots(slots_.size() * 2, 0);
  const std::size_t mask = slots.size() - 1;
  for (const std::uint64_t entry : slots_) {
    if (entry == 0) continue;
    const auto number = static_cast<std::uint32_t>(entry) - 1;
    std::size_t slot = Hash(State(number)) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = entry;
  }
  slots_.swap(slots);
}

std::uint64_t StateTable::Bytes() const {
  return blocks_.size() * sizeof(Block) + slots_.capacity() * sizeof(std::uint64_t) +
         blocks_.capacity() * sizeof(blocks_[0]);
}

}  // namespace quorbel::solver
