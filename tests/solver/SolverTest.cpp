// The solver on tiny levels whose answers are known: what cannot be won, what needs a push,
// a charge or an energy field, a budget too small to answer, and the shortest tapes.
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/GameEngine.h"
#include "engine/KeyCodes.h"
#include "levels/LevelFile.h"
#include "solver/PackedState.h"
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
    SCOPED_TRACE(shortest ? "shortest" : "best-first");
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

// The fewest keys that win `level` under patient play, by plain breadth-first search over
// every state; -1 when none wins.
int FewestKeysByBreadthFirst(const LevelEntry& level) {
  QuietHost host;
  QuietEngine engine(host);
  engine.SetLevelSet({level});
  engine.LevelNo = 0;
  engine.NextLevel();
  const solver::PlayState start = solver::PlayStateOf(engine);
  std::vector<solver::PlayState> layer{start};
  std::set<std::string> seen;
  const auto key = [](const QuietEngine& e) {
    const solver::PackedState packed = solver::Pack(e);
    return std::string(reinterpret_cast<const char*>(&packed), sizeof packed);
  };
  seen.insert(key(engine));
  for (int keys = 1; !layer.empty(); ++keys) {
    std::vector<solver::PlayState> next;
    for (const solver::PlayState& state : layer) {
      for (const std::uint16_t code :
           {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::Return}) {
        solver::Apply(state, engine);
        host.lost = host.won = false;
        engine.FormKeyDown(code);
        if (host.won && !host.lost) return keys;
        while (engine.Timer1() && !host.lost) engine.Steinefallen();
        if (!host.lost && seen.insert(key(engine)).second) {
          next.push_back(solver::PlayStateOf(engine));
        }
      }
    }
    layer.swap(next);
  }
  return -1;
}

// Small levels where many ways meet, moons fall and roll, and charges and fields change the
// ways: the shortest search finds as few keys as breadth-first search over every state.
TEST(Solver, ShortestSearchFindsAsFewKeysAsBreadthFirst) {
  const LevelEntry levels[] = {
      Level({"@:::o", ":#:#:", "::*::", ":#o#:", "E:::*"}),
      Level({"@.:o:", ":o:*:", "::o::", "*:::E"}),
      Level({"@:#*:", "::#::", "o:#:E"}, {.charges = 1}),
      Level({"oo:*", "@:::", ":o::", "..*E"}, {.fields = 2}),
      Level({":o:o:", "@:*:.", "#o.o#", "*:E:*"}, {.charges = 1, .fields = 1}),
      // Here a state is first reached by a way longer than its shortest.
      Level({"ooo.:", "o*..:", "..o.:", "@#.E."}, {.charges = 1, .fields = 1}),
      Level({"*:oE*", "o.#.*", "..#:o", ".@.oo"}),
      Level({".E#:*", "##@o:", "..#..", "::.::"}, {.charges = 1}),
  };
  for (const LevelEntry& level : levels) {
    SCOPED_TRACE(ShowMap(level.Map));
    const int fewest = FewestKeysByBreadthFirst(level);
    const SolveOutcome outcome = Solve(level, true);
    EXPECT_EQ(outcome.result, fewest < 0 ? SolveResult::Unsolvable : SolveResult::Solved);
    EXPECT_EQ(outcome.keys, std::max(fewest, 0));
  }
}

// The open levels of tests/data/levels/open-fields.lvl: a far sun, two and twenty suns across
// stardust, a field of moons over suns, vaults opened by charges, moons scattered in dust.
LevelCollection OpenLevels() {
  std::string error;
  const auto contents = ReadLevelFileAt(QUORBEL_OPEN_LEVELS, ReadPlainLevelFile, error);
  if (!contents) throw std::runtime_error(error);
  return contents->levels;
}

// A walk to the next sun through stardust must lower the measure although it digs: the
// default search then goes straight for it instead of trying every pattern of dug cells.
TEST(Solver, BestFirstWalksAcrossOpenStardust) {
  SolveBudget budget;
  budget.states = 20'000;
  const LevelCollection levels = OpenLevels();
  ASSERT_EQ(levels.size(), 6u);
  for (const LevelEntry& level : levels) {
    SCOPED_TRACE(level.Password);
    const SolveOutcome outcome = SolveLevel(level, budget);
    EXPECT_EQ(outcome.result, SolveResult::Solved);
  }
}

// An open field with suns spread over it: far more states than the budget allows.
LevelEntry WideLevel() {
  return {OpenMap(0, 0, 19, 11, {{5, 5, '*'}, {15, 2, '*'}, {3, 10, '*'}, {18, 0, '*'}}), "Weit", 0,
          0};
}

// A field of stardust whose earth is walled in: every search runs until its budget ends.
LevelEntry SealedLevel() {
  LevelEntry level = WideLevel();
  level.Map = MapWithCells(':', {{0, 0, '@'},
                                 {19, 11, 'E'},
                                 {18, 11, '#'},
                                 {19, 10, '#'},
                                 {5, 5, '*'},
                                 {15, 2, '*'},
                                 {3, 10, '*'}});
  return level;
}

TEST(Solver, AnswersUnknownWhenTheStatesRunOut) {
  SolveBudget budget;
  budget.states = 50;
  for (const bool shortest : {false, true}) {
    budget.shortest = shortest;
    const SolveOutcome outcome = SolveLevel(SealedLevel(), budget);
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
      SolveLevel(SealedLevel(), budget, &cancel, [&](const SolveProgress& progress) {
        EXPECT_GE(progress.states, 1u);
        ++reports;
      });
  EXPECT_EQ(outcome.result, SolveResult::Unknown);
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_GE(reports, 1) << "the first report comes at the start";
}

// The tables grow in whole blocks; at a number of states that fills them the figure is the
// one a long search approaches.
TEST(Solver, KeepsAVisitedStateInAtMost160Bytes) {
  const LevelEntry level = SealedLevel();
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
