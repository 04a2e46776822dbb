// The naive player on tiny levels whose runs are followed by hand: he takes the nearest sun
// next, draws between equally near ones, ends stuck where that order shuts the way, decides
// levels whose whole analysis outgrows the budget, and leaves the runs a budget cuts off open.
#include "solver/NaivePlayer.h"

#include <gtest/gtest.h>

#include "support/LegendMap.h"

using namespace quorbel;

namespace {

NaivePlay Play(const LevelEntry& level, std::uint64_t states = 1'000'000) {
  return PlayNaively(level, {600, states});  // ends by its states, never by a slow machine
}

// The moon over sun A drops into the corridor as soon as the player steps off A. A lies two
// steps left of the start, B three steps right, the earth at the far left: taken first, A lets
// the moon shut either B or the earth away (it cannot be pushed into stardust). B first, then
// A on the way to the earth, wins.
const Rows NearerSunShutsTheWay = {"####o", "E:::*:@::*"};
// The same with B two steps away too: a draw between the sun that wins and the one that traps.
const Rows EquallyNearSuns = {"####o", "E:::*:@:*"};

TEST(NaivePlayer, TakesTheNearestSunNext) {
  struct Case {
    const char* name;
    Rows rows;
    int wins, stuck;
  };
  const Case cases[] = {
      {"corridor", {"@.*E"}, 10, 0},
      {"nearer sun shuts the way", NearerSunShutsTheWay, 0, 10},
      // A winning order exists, but the earth is walled in: no key ever wins.
      {"earth out of reach", {"@.*#E"}, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NaivePlay play = Play(Level(c.rows));
    EXPECT_EQ(play.wins, c.wins);
    EXPECT_EQ(play.stuck, c.stuck);
    EXPECT_FALSE(play.cancelled);
  }
  EXPECT_EQ(SolveLevel(Level(NearerSunShutsTheWay), {}).result, SolveResult::Solved)
      << "the level that stops the naive player can be won";
}

TEST(NaivePlayer, DrawsBetweenEquallyNearSuns) {
  const NaivePlay play = Play(Level(EquallyNearSuns));
  EXPECT_EQ(play.wins + play.stuck, NaivePlay::Runs);
  EXPECT_GT(play.wins, 0) << "some runs draw B first";
  EXPECT_GT(play.stuck, 0) << "some runs draw A first";
  const NaivePlay again = Play(Level(EquallyNearSuns));
  EXPECT_EQ(again.wins, play.wins) << "the runs are seeded";
}

// A field of stardust under a row of moons has far more states than the analysis may visit,
// but the way to the sun and on to the earth is four steps.
TEST(NaivePlayer, DecidesALevelTooLargeForTheAnalysis) {
  std::vector<PlacedCell> cells = {{0, 0, '@'}, {2, 0, '*'}, {4, 0, 'E'}};
  for (int c = 6; c < 20; c += 2) cells.push_back({c, 0, 'o'});
  const LevelEntry level{MapWithCells(':', cells), "Weit", 0, 0};
  ASSERT_FALSE(AnalyseLevel(level, {600, 5000}).complete);
  EXPECT_EQ(Play(level, 5000).wins, NaivePlay::Runs);
}

TEST(NaivePlayer, LeavesTheRunsTheBudgetCutsOffOpen) {
  // The corridor's first search needs three states: the start, a step and the sun taken.
  const NaivePlay cut = Play(Level({"@.*E"}), 2);
  EXPECT_EQ(cut.wins + cut.stuck, 0);

  const std::atomic<bool> cancel{true};
  const NaivePlay cancelled = PlayNaively(Level({"@.*E"}), {}, &cancel);
  EXPECT_EQ(cancelled.wins + cancelled.stuck, 0);
  EXPECT_TRUE(cancelled.cancelled);
}

TEST(NaivePlayer, RefusesAMapThatIsNoMap) {
  LevelEntry level = Level({"@*E"});
  level.Map.resize(100);
  EXPECT_THROW(PlayNaively(level, {}), std::invalid_argument);
}

}  // namespace
