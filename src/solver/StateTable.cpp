#include "solver/StateTable.h"

#include <bit>
#include <cstring>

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

// A state's bytes are the first bytes of its words in memory; they hold the low bits of each
// word only where the low byte comes first.
static_assert(std::endian::native == std::endian::little);

// A state is written in whole words: the zeros of its last word past its bytes go to the
// start of the next state, which overwrites them, and a block ends with the bytes of a word
// more than its states take for those of its last state. So the last word of every state can
// be read whole, and its bytes past the state masked off.
constexpr std::size_t Slack = sizeof(std::uint64_t);

std::uint64_t WordAt(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// An array left uninitialised, since every element is written before it is read. The page's
// C++ library lacks make_unique_for_overwrite; new T[n] is the same default-initialised array.
template <typename T>
std::unique_ptr<T[]> UninitialisedArray(std::size_t size) {
#ifdef __cpp_lib_smart_ptr_for_overwrite
  return std::make_unique_for_overwrite<T[]>(size);
#else
  return std::unique_ptr<T[]>(new T[size]);
#endif
}

}  // namespace

StateTable::Block::Block(std::size_t bytes)
    : states(UninitialisedArray<std::uint8_t>(BlockSize * bytes + Slack)),
      links(UninitialisedArray<std::uint32_t>(BlockSize)) {}

StateTable::StateTable(std::size_t bytes)
    : bytes_(bytes),
      words_((bytes + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t)),
      lastWordMask_(~std::uint64_t{0} >> (8 * (words_ * sizeof(std::uint64_t) - bytes))) {
  for (Segment& segment : segments_) segment.slots.assign(FirstSlots, 0);
}

void StateTable::State(std::uint32_t number, std::uint64_t* words) const {
  const std::uint8_t* const stored = Stored(number);
  for (std::size_t word = 0; word + 1 < words_; ++word) {
    words[word] = WordAt(stored + word * sizeof(std::uint64_t));
  }
  words[words_ - 1] = WordAt(stored + (words_ - 1) * sizeof(std::uint64_t)) & lastWordMask_;
}

bool StateTable::Holds(std::uint32_t number, const std::uint64_t* state) const {
  const std::uint8_t* const stored = Stored(number);
  std::uint64_t differs = 0;
  for (std::size_t word = 0; word + 1 < words_; ++word) {
    differs |= WordAt(stored + word * sizeof(std::uint64_t)) ^ state[word];
  }
  const std::uint64_t last = WordAt(stored + (words_ - 1) * sizeof(std::uint64_t));
  return (differs | ((last ^ state[words_ - 1]) & lastWordMask_)) == 0;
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
      if (size_ % BlockSize == 0) blocks_.emplace_back(bytes_);
      Block& block = blocks_.back();
      std::uint8_t* const stored = &block.states[(size_ % BlockSize) * bytes_];
      for (std::size_t word = 0; word < words_; ++word) {
        std::memcpy(stored + word * sizeof(std::uint64_t), &state[word], sizeof(std::uint64_t));
      }
      block.links[size_ % BlockSize] = parent << 3 | key;
      segment.slots[slot] = TagOf(hash) | ++size_;
      ++segment.used;
      return {size_ - 1, true};
    }
    const auto number = static_cast<std::uint32_t>(entry) - 1;
    if (TagOf(entry) == TagOf(hash) && Holds(number, state)) {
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
  bytes += blocks_.size() * (BlockSize * (bytes_ + sizeof(std::uint32_t)) + Slack);
  for (const Segment& segment : segments_)
    bytes += segment.slots.capacity() * sizeof(std::uint64_t);
  return bytes;
}

}  // namespace quorbel::solver
