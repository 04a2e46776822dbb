// The pool of states that searches side by side share: who gives way when all of them wait,
// and when a search has spent the budget instead of waiting for states nobody gives back.
#include "solver/StatePool.h"

#include <gtest/gtest.h>

using namespace quorbel;

namespace {

// Takes exactly `count` states for `member` from a pool that has them free.
void Hold(StatePool& pool, std::size_t member, std::uint64_t count) {
  std::uint64_t granted = count;
  ASSERT_EQ(pool.Take(member, granted), StatePool::Grant::Granted);
  ASSERT_EQ(granted, count);
}

// Two members share a pool of 40 and both want more: the one holding 10 gives way, so that
// the one holding 30 goes on, and gets the states of the one that left.
TEST(StatePool, WhenAllWaitTheMemberHoldingTheFewestGivesWay) {
  for (const bool fewerJoinsFirst : {false, true}) {
    SCOPED_TRACE(fewerJoinsFirst ? "fewer joined first" : "more joined first");
    StatePool pool(40);
    const std::size_t first = pool.Join(), second = pool.Join();
    const std::size_t fewer = fewerJoinsFirst ? first : second;
    const std::size_t more = fewerJoinsFirst ? second : first;
    Hold(pool, more, 30);
    Hold(pool, fewer, 10);
    std::uint64_t count = 5;
    EXPECT_EQ(pool.Take(more, count), StatePool::Grant::Waiting);
    EXPECT_EQ(pool.Take(fewer, count), StatePool::Grant::Yield);
    pool.Leave(fewer);
    count = 20;
    EXPECT_EQ(pool.Take(more, count), StatePool::Grant::Granted);
    EXPECT_EQ(count, 10u);
    EXPECT_EQ(pool.Peak(), 40u);
  }
}

// A member that holds every state the pool lends has spent the budget, as a search alone
// would: the other members hold nothing to give back, so waiting would never end. That holds
// while one of them still runs (and may yet ask) and when the member is alone.
TEST(StatePool, AMemberHoldingAllStatesHasSpentThem) {
  for (const bool alone : {false, true}) {
    SCOPED_TRACE(alone ? "alone" : "beside a member holding nothing");
    StatePool pool(40);
    const std::size_t member = pool.Join();
    if (!alone) pool.Join();
    Hold(pool, member, 40);
    std::uint64_t count = 5;
    EXPECT_EQ(pool.Take(member, count), StatePool::Grant::Spent);
  }
}

}  // namespace
