// The solver on tiny levels whose answers are known: what cannot be won, what needs a push,
// a charge or an energy field, a budget too small to answer, and the shortest tapes.
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/GameEngine.h"
#include "engine/KeyCodes.h"
#include "levels/LevelFile.h"
#include "solver/CancelWhileRunning.h"
#include "solver/PackedState.h"
#include "support/LegendMap.h"

using namespace quorbel;

namespace {

// Every search of these tests ends by its states or its answer; the time is set long, so that
// a slow machine (a busy one, or the sanitizer build) cannot end one early.
SolveBudget TestBudget() {
  SolveBudget budget;
  budget.seconds = 600;
  return budget;
}

SolveOutcome Solve(const LevelEntry& level, bool shortest = false) {
  SolveBudget budget = TestBudget();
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
    // The sun beside the player is the nearer, the one two cells away the right first: a
    // bound whose tree joined the farthest goal first would count 12 keys here and lead the
    // shortest search the wrong way.
    {"FartherSunFirst", Level({"*.@*....E"}), SolveResult::Solved, "L* L* R* R* R* R* R* R* R* R"},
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

// The cells a moon can ever get to: down, down beside and sideways (pushed), through anything
// but walls, and through walls too where a charge may open them.
std::set<int> MoonReach(const QuietEngine& engine) {
  std::set<int> reach;
  std::vector<std::pair<int, int>> todo;
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; ++r) {
      if (engine.Playfield(c, r) == CellMoon) todo.emplace_back(c, r);
    }
  }
  while (!todo.empty()) {
    const auto [c, r] = todo.back();
    todo.pop_back();
    if (c < 0 || c >= PlayfieldColumns || r >= PlayfieldRows) continue;
    if (engine.Playfield(c, r) == CellWall && engine.ChargesLeft == 0) continue;
    if (!reach.insert(c * PlayfieldRows + r).second) continue;
    for (const auto& [dc, dr] : {std::pair{0, 1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}}) {
      todo.emplace_back(c + dc, r + dr);
    }
  }
  return reach;
}

// Everything of a state the rules read, as text. With `reach`, a cell outside it that holds
// stardust, a free cell, the player, a charge or a field reads as '.': only the player's step
// reads such a cell, and he enters each of them.
std::string StateText(const QuietEngine& engine, const std::set<int>* reach) {
  std::string text = std::to_string(engine.PlayerX) + "," + std::to_string(engine.PlayerY) + "," +
                     std::to_string(engine.SunsLeft) + "," + std::to_string(engine.ChargesLeft) +
                     "," + std::to_string(engine.FieldsLeft) + "," +
                     std::to_string(engine.ChargeCol) + "," + std::to_string(engine.ChargeRow) +
                     "," + std::to_string(engine.FieldCol) + "," + std::to_string(engine.FieldRow) +
                     ":";
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; ++r) {
      const CellKind kind = engine.Playfield(c, r);
      const bool open = kind == CellStardust || kind == CellEmpty || kind == CellPlayer ||
                        kind == CellCharge || kind == CellEnergyField;
      const bool earth = c == engine.EarthCol && r == engine.EarthRow;
      const bool alike =
          reach != nullptr && open && !earth && !reach->contains(c * PlayfieldRows + r);
      text += alike ? '.' : static_cast<char>('0' + kind);
    }
  }
  return text;
}

struct BreadthFirst {
  int fewestKeys = -1;     // that win, -1 when none wins
  std::size_t states = 0;  // reached before the first win, or all when none wins
};

// Plain breadth-first search over every state of patient play, told apart by StateText.
BreadthFirst SearchBreadthFirst(const LevelEntry& level, bool outsideReachAlike) {
  QuietHost host;
  QuietEngine engine(host);
  engine.SetLevelSet({level});
  engine.LevelNo = 0;
  engine.NextLevel();
  const std::set<int> reach = MoonReach(engine);
  const std::set<int>* alike = outsideReachAlike ? &reach : nullptr;
  std::vector<solver::PlayState> layer{solver::PlayStateOf(engine)};
  std::set<std::string> seen{StateText(engine, alike)};
  for (int keys = 1; !layer.empty(); ++keys) {
    std::vector<solver::PlayState> next;
    for (const solver::PlayState& state : layer) {
      for (const std::uint16_t code :
           {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::Return}) {
        solver::Apply(state, engine);
        host.lost = host.won = false;
        engine.FormKeyDown(code);
        if (host.won && !host.lost) return {keys, seen.size()};
        while (engine.Timer1() && !host.lost) engine.Steinefallen();
        if (!host.lost && seen.insert(StateText(engine, alike)).second) {
          next.push_back(solver::PlayStateOf(engine));
        }
      }
    }
    layer.swap(next);
  }
  return {-1, seen.size()};
}

// The shortest search against breadth-first search: as few keys as over every state, and,
// where no key wins, exactly as many states as there are when the cells outside the moons'
// reach read alike as the layout packs them (and no more than over every state).
void ExpectAsBreadthFirst(const LevelEntry& level) {
  SCOPED_TRACE(ShowMap(level.Map) + " charges " + std::to_string(level.Charges) + " fields " +
               std::to_string(level.Fields));
  const BreadthFirst plain = SearchBreadthFirst(level, false);
  const SolveOutcome outcome = Solve(level, true);
  EXPECT_EQ(outcome.result, plain.fewestKeys < 0 ? SolveResult::Unsolvable : SolveResult::Solved);
  EXPECT_EQ(outcome.keys, std::max(plain.fewestKeys, 0));
  if (plain.fewestKeys < 0) {
    EXPECT_EQ(outcome.states, SearchBreadthFirst(level, true).states);
    EXPECT_LE(outcome.states, plain.states);
  }
}

// Small levels where many ways meet, moons fall and roll, and charges and fields change the
// ways.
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
      // The last charge, once placed, still opens the wall: the way through it is shorter
      // than the one around, which the bound must not count while the blast is to come.
      Level({"@..#*E", "...#..", "...#..", "...#..", "......"}, {.charges = 1}),
      // Stardust no moon reaches: dug or not, it makes no state of its own.
      Level({"@::::", "::#o:", ":*#.:", "::#:E"}),
  };
  for (const LevelEntry& level : levels) ExpectAsBreadthFirst(level);
}

// The goals a state shares with the states after it hold only until a sun is taken: kept for
// the state that takes one, its bound still holds, only weaker (the taken sun's cell stays in
// the tree), so the tape stays shortest while the search visits a third more states (497)
// among these many suns.
TEST(Solver, ShortestSearchDropsATakenSunFromItsGoals) {
  const SolveOutcome outcome =
      Solve(Level({":*.::.:", ":**.:::", "*:***..", "*@:E*.:", ".:::.**"}), true);
  EXPECT_EQ(outcome.result, SolveResult::Solved);
  EXPECT_EQ(outcome.keys, 18);
  EXPECT_LE(outcome.states, 400u);  // 374 when this was written
}

// Random levels of 5 x 4 cells, the same every run.
TEST(Solver, ShortestSearchMatchesBreadthFirstOnRandomLevels) {
  std::mt19937 random(20261221);
  const std::string kinds = "::::...ooo*##";
  for (int n = 0; n < 40; ++n) {
    std::vector<std::string> rows(4, std::string(5, ' '));
    for (auto& row : rows) {
      for (char& cell : row) cell = kinds[random() % kinds.size()];
    }
    rows[random() % 4][random() % 5] = '@';
    std::size_t er = 0, ec = 0;
    do {
      er = random() % 4;
      ec = random() % 5;
    } while (rows[er][ec] == '@');
    rows[er][ec] = 'E';
    const int charges = static_cast<int>(random() % 3 == 0);
    const int fields = static_cast<int>(random() % 3 == 0);
    ExpectAsBreadthFirst(
        Level(Rows(rows.begin(), rows.end()), {.charges = charges, .fields = fields}));
  }
}

// The open levels of tests/data/levels/open-fields.lvl: a far sun, two and twenty suns across
// stardust, a field of moons over suns, vaults opened by charges, moons scattered in dust.
LevelCollection OpenLevels() {
  FileProblem error;
  const auto contents = ReadLevelFileAt(QUORBEL_OPEN_LEVELS, ReadPlainLevelFile, error);
  if (!contents) throw std::runtime_error(FileProblemText(error));
  return contents->levels;
}

// A walk to the next sun through stardust must lower the measure although it digs: the
// default search then goes straight for it instead of trying every pattern of dug cells.
TEST(Solver, BestFirstWalksAcrossOpenStardust) {
  SolveBudget budget = TestBudget();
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
  SolveBudget budget = TestBudget();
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
  SolveBudget budget = TestBudget();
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

// A sealed field of stardust under a row of moons: every dug cell may let a moon down, so
// the cells are stored.
LevelEntry SealedUnderMoons() {
  LevelEntry level = SealedLevel();
  for (int c = 1; c < PlayfieldColumns; ++c) level.Map[static_cast<std::size_t>(c)] = '2';
  return level;
}

// A cancel that comes while the search runs stops it at its next look, with the states it had
// then: far fewer than its budget.
TEST(Solver, StopsWhenCancelledWhileItRuns) {
  SolveBudget budget = TestBudget();
  budget.states = 2'000'000;
  for (const bool shortest : {false, true}) {
    SCOPED_TRACE(shortest ? "shortest" : "best-first");
    budget.shortest = shortest;
    CancelWhileRunning cancel;
    const SolveOutcome outcome =
        SolveLevel(SealedUnderMoons(), budget, cancel.Cancel(), cancel.Progress());
    EXPECT_EQ(outcome.result, SolveResult::Unknown);
    EXPECT_TRUE(outcome.cancelled);
    ASSERT_GT(cancel.StatesAtCancel(), 1u);
    EXPECT_GE(outcome.states, cancel.StatesAtCancel());
    EXPECT_LE(outcome.states, cancel.MostStatesAtStop());
  }
}

// A sealed field of stardust strewn with suns and no moon: only the suns are stored.
LevelEntry SealedAmongSuns() {
  LevelEntry level = SealedLevel();
  for (const std::size_t cell :
       {23, 28, 34, 47, 61, 66, 72, 99, 106, 118, 131, 145, 157, 170, 182, 196, 201, 214}) {
    level.Map[cell] = '3';
  }
  return level;
}

// A sealed field of stardust with a few moons scattered over it: their list is smaller than a
// code for a moon in every cell they may reach.
LevelEntry SealedAmongScatteredMoons() {
  LevelEntry level = SealedLevel();
  for (const std::size_t cell : {24, 33, 67, 95, 130}) level.Map[cell] = '2';
  return level;
}

// The tables grow in whole blocks; at a number of states that fills them the figure is the
// one a long search approaches. A state of stardust under moons keeps two bits a cell, under
// scattered moons one bit a cell and the moons' cells, among suns little more than the
// player's cell.
TEST(Solver, KeepsAVisitedStateInFewBytes) {
  const std::pair<LevelEntry, std::uint64_t> cases[] = {
      {SealedUnderMoons(), 100}, {SealedAmongScatteredMoons(), 64}, {SealedAmongSuns(), 40}};
  SolveBudget budget = TestBudget();
  budget.states = 32'768;
  for (const auto& [level, most] : cases) {
    for (const bool shortest : {false, true}) {
      SCOPED_TRACE(ShowMap(level.Map) + (shortest ? "shortest" : "best-first"));
      budget.shortest = shortest;
      const SolveOutcome outcome = SolveLevel(level, budget);
      EXPECT_EQ(outcome.states, budget.states);
      EXPECT_LE(outcome.bytesPerState, most);
    }
  }
}

// Two searches of one pool, started together, each with room for the whole pool: they never
// hold more than the pool together, and when both wait for more, the one that holds fewer
// gives way, while the other goes on to the whole budget.
TEST(Solver, SearchesOfOnePoolShareItsStates) {
  constexpr std::uint64_t States = 20'000;
  StatePool pool(States);
  SolveBudget budget = TestBudget();
  budget.states = States;
  budget.pool = &pool;
  std::latch started(2);
  const auto progress = [&](const SolveProgress&) {
    static thread_local bool first = true;
    if (std::exchange(first, false)) started.arrive_and_wait();
  };
  SolveOutcome outcomes[2];
  {
    std::jthread one(
        [&] { outcomes[0] = SolveLevel(SealedUnderMoons(), budget, nullptr, progress); });
    std::jthread two(
        [&] { outcomes[1] = SolveLevel(SealedUnderMoons(), budget, nullptr, progress); });
  }
  EXPECT_LE(pool.Peak(), States);
  EXPECT_NE(outcomes[0].yielded, outcomes[1].yielded);
  for (const SolveOutcome& outcome : outcomes) {
    EXPECT_EQ(outcome.result, SolveResult::Unknown);
    EXPECT_LT(outcome.states, States + 1);
    if (!outcome.yielded) {
      EXPECT_EQ(outcome.states, States);
    }
  }
}

TEST(Solver, RefusesAMapThatCannotBeLaid) {
  LevelEntry level = WideLevel();
  level.Map[7] = 'x';
  EXPECT_THROW(SolveLevel(level, SolveBudget{}), std::invalid_argument);
}

}  // namespace
