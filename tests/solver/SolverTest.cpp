// The solver on tiny levels whose answers are known: what cannot be won, what needs a push,
// a charge or an energy field, a budget too small to answer, and the shortest tapes.
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "support/LegendMap.h"

using namespace quorbel;

namespace {

SolveOutcome Solve(const LevelEntry& level, bool shortest = false) {
  SolveBudget budget;
  budget.seconds = 30;
  budget.shortest = shortest;
  return SolveLevel(level, budget);
}

int TokensIn(const std::string& tape) {
  return static_cast<int>(
      std::count_if(tape.begin(), tape.end(), [](char ch) { return std::isupper(ch); }));
}

struct KnownLevel {
  const char* name;
  LevelEntry level;
  SolveResult result;
  const char* shortestTape;  // under patient play; empty unless solved
};

void PrintTo(const KnownLevel& known, std::ostream* out) {
  *out << known.name;
}

// The fill around each fixture is wall, so only the cells written here can be walked.
const KnownLevel KnownLevels[] = {
    {"WalledInSun", Level({"@.E#*"}), SolveResult::Unsolvable, ""},
    {"WalledInEarth", Level({"@*.#E"}), SolveResult::Unsolvable, ""},
    // The moon rests on the sun; pushed aside, it lets the player down to the sun and earth.
    {"NeedsAPush", Level({"@o.", "#*#", "#E#"}), SolveResult::Solved, "R* D* D"},
    // A wall between the player and the sun: a charge two cells from the sun blows it away.
    {"NeedsACharge", Level({"@..#.*E"}, {.charges = 1}), SolveResult::Solved,
     "R* R* S* L* L* R* R* R* R* R* R"},
    {"WithoutTheChargeUnsolvable", Level({"@..#.*E"}), SolveResult::Unsolvable, ""},
    // The moon rests on the player; a step down lets it fall onto him, unless a field under
    // it holds it.
    {"NeedsAFieldUnderAMoon", Level({"o", "@", ":", "*", "E"}, {.fields = 1}), SolveResult::Solved,
     "E* D* D* D"},
    {"WithoutTheFieldUnsolvable", Level({"o", "@", ":", "*", "E"}), SolveResult::Unsolvable, ""},
};

class SolverKnownLevel : public testing::TestWithParam<KnownLevel> {};

TEST_P(SolverKnownLevel, BothSearchesGiveTheKnownAnswer) {
  const KnownLevel& known = GetParam();
  for (const bool shortest : {false, true}) {
    SCOPED_TRACE(shortest ? "breadth-first" : "best-first");
    const SolveOutcome outcome = Solve(known.level, shortest);
    EXPECT_EQ(outcome.result, known.result);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_GE(outcome.states, 1u);
    EXPECT_EQ(outcome.keys, TokensIn(outcome.tape));
    if (known.result != SolveResult::Solved) {
      EXPECT_EQ(outcome.tape, "");
    } else if (shortest) {
      EXPECT_EQ(outcome.tape, known.shortestTape);
    } else {
      EXPECT_GE(outcome.keys, TokensIn(known.shortestTape));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, SolverKnownLevel, testing::ValuesIn(KnownLevels));

// An open field with suns spread over it: far more states than the budget allows.
LevelEntry WideLevel() {
  return {OpenMap(0, 0, 19, 11, {{5, 5, '*'}, {15, 2, '*'}, {3, 10, '*'}, {18, 0, '*'}}), "Weit", 0,
          0};
}

TEST(Solver, AnswersUnknownWhenTheStatesRunOut) {
  SolveBudget budget;
  budget.states = 50;
  for (const bool shortest : {false, true}) {
    budget.shortest = shortest;
    const SolveOutcome outcome = SolveLevel(WideLevel(), budget);
    EXPECT_EQ(outcome.result, SolveResult::Unknown);
    EXPECT_EQ(outcome.states, 50u);
    EXPECT_EQ(outcome.tape, "");
    EXPECT_FALSE(outcome.cancelled);
  }
}

TEST(Solver, StopsWhenCancelledAndReportsProgress) {
  const std::atomic<bool> cancel{true};
  int reports = 0;
  SolveBudget budget;
  budget.shortest = true;
  const SolveOutcome outcome =
      SolveLevel(WideLevel(), budget, &cancel, [&](const SolveProgress& progress) {
        EXPECT_GE(progress.states, 1u);
        ++reports;
      });
  EXPECT_EQ(outcome.result, SolveResult::Unknown);
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_GE(reports, 1) << "the first report comes at the start";
}

// The tables grow in whole blocks; at a number of states that fills them the figure is the
// one a long search approaches. The earth is walled in, so the search runs to the limit.
TEST(Solver, KeepsAVisitedStateInAtMost160Bytes) {
  LevelEntry level = WideLevel();
  level.Map = MapWithCells(':', {{0, 0, '@'},
                                 {19, 11, 'E'},
                                 {18, 11, '#'},
                                 {19, 10, '#'},
                                 {5, 5, '*'},
                                 {15, 2, '*'},
                                 {3, 10, '*'}});
  SolveBudget budget;
  budget.states = 65'536;
  for (const bool shortest : {false, true}) {
    budget.shortest = shortest;
    const SolveOutcome outcome = SolveLevel(level, budget);
    EXPECT_EQ(outcome.states, budget.states);
    EXPECT_LE(outcome.bytesPerState, 160u);
  }
}

TEST(Solver, RefusesAMapThatCannotBeLaid) {
  LevelEntry level = WideLevel();
  level.Map[7] = 'x';
  EXPECT_THROW(SolveLevel(level, SolveBudget{}), std::invalid_argument);
}

}  // namespace
