/*
 * Splits one budget of states among searches on several threads, under one mutex. Take moves
 * states from free_ to a member and held_, and Leave moves them back, so free_ + held_ stays
 * constant. A member that leaves or starts to wait wakes the others to judge again.
 */
#include "solver/StatePool.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace quorbel {

std::size_t StatePool::Join() {
  const std::lock_guard lock(mutex_);
  const auto unused = std::find_if(members_.begin(), members_.end(),
                                   [](const Member& member) { return !member.active; });
  // With no unused slot this is the old size, the index emplace_back then fills.
  const auto member = static_cast<std::size_t>(unused - members_.begin());
  if (unused == members_.end()) members_.emplace_back();
  members_[member].active = true;
  return member;
}

void StatePool::Leave(std::size_t member) {
  {
    const std::lock_guard lock(mutex_);
    Member& leaving = members_[member];
    free_ += leaving.held;
    held_ -= leaving.held;
    leaving = {};
  }
  changed_.notify_all();
}

// The caller must hold mutex_. With 5, 3 and 3 held and all waiting, member 1 gives up.
bool StatePool::MustYield(std::size_t member) const {
  std::size_t fewest = members_.size();
  for (std::size_t i = 0; i < members_.size(); ++i) {
    const Member& other = members_[i];
    if (!other.active) continue;
    if (!other.waiting) return false;
    if (fewest == members_.size() || other.held < members_[fewest].held) fewest = i;
  }
  return fewest == member;
}

StatePool::Grant StatePool::Take(std::size_t member, std::uint64_t& count) {
  constexpr auto Patience = std::chrono::milliseconds(10);
  std::unique_lock lock(mutex_);
  // While this one waits, another may join and move the members.
  const auto taker = [&]() -> Member& { return members_[member]; };
  const auto answer = [&]() -> std::optional<Grant> {
    if (free_ > 0) return Grant::Granted;
    if (taker().held == held_) return Grant::Spent;  // nobody else will give any back
    if (MustYield(member)) return Grant::Yield;
    return std::nullopt;
  };
  if (!taker().waiting) {
    taker().waiting = true;
    changed_.notify_all();  // the others may now all be waiting
  }
  std::optional<Grant> grant = answer();
  if (!grant) {
    changed_.wait_for(lock, Patience, [&] { return (grant = answer()).has_value(); });
  }
  // waiting stays set, so the others still count this member as stuck until it asks again.
  if (!grant) return Grant::Waiting;
  // After Yield, this keeps the others from yielding too until this member leaves or asks again.
  taker().waiting = false;
  if (grant == Grant::Granted) {
    // Asking for 100 with 30 free grants 30.
    count = std::min(count, free_);
    free_ -= count;
    taker().held += count;
    held_ += count;
    peak_ = std::max(peak_, held_);
  }
  return *grant;
}

std::uint64_t StatePool::Peak() const {
  const std::lock_guard lock(mutex_);
  return peak_;
}

}  // namespace quorbel
