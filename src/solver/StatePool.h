#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace quorbel {

// The states that searches running side by side draw from together: they never hold more
// than one search alone may, and a search that needs more than a fair share takes what the
// others leave. A search joins, takes states in steps as its table grows, and leaves when it
// ends, giving back what it held.
//
// When every search that holds states waits for more and none is left, the one that holds
// the fewest is told to give up (Yield): it ends and is run again once the others are done,
// so that each level can still get the whole budget. A search that holds them all has spent
// the budget (Spent), as it would alone.
class StatePool {
 public:
  explicit StatePool(std::uint64_t states) : free_(states) {}

  enum class Grant { Granted, Waiting, Spent, Yield };

  // A new member holding nothing.
  std::size_t Join();
  void Leave(std::size_t member);
  // Asks for `count` more states for `member` and grants as many as are free, at most
  // `count` (then set to the number granted). When none are free it waits a few milliseconds
  // for some; Waiting: ask again, after a look at the clock.
  Grant Take(std::size_t member, std::uint64_t& count);

  // The most states the members held together at any time.
  std::uint64_t Peak() const;

 private:
  struct Member {
    std::uint64_t held = 0;
    bool active = false;
    bool waiting = false;
  };

  // True when `member` is the one that must give up: every active member waits, and it
  // holds the fewest (the first of them on a tie).
  bool MustYield(std::size_t member) const;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Member> members_;
  std::uint64_t free_;
  std::uint64_t held_ = 0;
  std::uint64_t peak_ = 0;
};

}  // namespace quorbel
