// The analysis on tiny levels whose every figure is counted by hand, on small levels against
// a plain search written from the rules alone, and the needs found by solving with one fewer.
#include "solver/Analysis.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameEngine.h"
#include "engine/KeyCodes.h"
#include "solver/CancelWhileRunning.h"
#include "solver/PackedState.h"
#include "support/LegendMap.h"

using namespace quorbel;

namespace {

LevelAnalysis Analyse(const LevelEntry& level, std::uint64_t states = 1'000'000) {
  AnalysisBudget budget;
  budget.seconds = 600;  // ends by its states: a slow machine must not end it early
  budget.states = states;
  return AnalyseLevel(level, budget);
}

struct CountedLevel {
  const char* name;
  LevelEntry level;
  std::uint64_t states, winning;
  std::optional<int> shortestKeys;
  int firstKeys, firstChoices;
};

void PrintTo(const CountedLevel& counted, std::ostream* out) {
  *out << counted.name;
}

// The fill around each fixture is wall, so only the cells written here can be walked.
const CountedLevel CountedLevels[] = {
    // Player at 0, 1, 2 with the sun still there or taken (at 2 it is taken): five states.
    {"Corridor", Level({"@.*E"}), 5, 5, 3, 1, 1},
    // The moon can only be pushed towards the sun, which then stops it: the player stands
    // right of it with the moon at 4 (2 cells), 3 (3 cells) or 2 (4 cells), and never wins.
    {"MoonPushedAgainstTheSun", Level({"E*..o.@"}), 9, 0, std::nullopt, 0, 1},
    // The moon rests on the player. Left takes the sun and the moon falls behind him: he may
    // push it right, step under its old place and back, and walk to the earth (four winning
    // states besides the start). Right drops it between him and the sun, which it cannot be
    // pushed into: the one dead end.
    {"DeadEndBehindTheMoon", Level({"##o#", "E*@."}), 6, 5, 2, 1, 2},
};

class AnalysisCountedLevel : public testing::TestWithParam<CountedLevel> {};

TEST_P(AnalysisCountedLevel, GivesTheFiguresCountedByHand) {
  const CountedLevel& counted = GetParam();
  const LevelAnalysis analysis = Analyse(counted.level);
  EXPECT_TRUE(analysis.complete);
  EXPECT_FALSE(analysis.cancelled);
  EXPECT_EQ(analysis.states, counted.states);
  EXPECT_EQ(analysis.winning, counted.winning);
  EXPECT_EQ(analysis.dead, counted.states - counted.winning);
  EXPECT_EQ(analysis.shortestKeys, counted.shortestKeys);
  EXPECT_EQ(analysis.firstKeys, counted.firstKeys);
  EXPECT_EQ(analysis.firstChoices, counted.firstChoices);
}

INSTANTIATE_TEST_SUITE_P(Levels, AnalysisCountedLevel, testing::ValuesIn(CountedLevels));

// The figures by a plain search over every state, on the rules: the states by
// breadth-first search in a map, the winning ones by repeating "a key wins, or leads to a
// winning state" over all of them until nothing changes.
struct PlainFigures {
  std::uint64_t states = 0, winning = 0;
  std::optional<int> shortestKeys;
  int firstKeys = 0;
};

PlainFigures PlainSearch(const LevelEntry& level) {
  QuietHost host;
  QuietEngine engine(host);
  engine.SetLevelSet({level});
  engine.LevelNo = 0;
  engine.NextLevel();
  // States are told apart as the solver's layout tells them (its own tests check that).
  const solver::StateLayout layout(engine);
  const auto name = [&engine, &layout] {
    std::vector<std::uint64_t> words(layout.Words());
    layout.Pack(engine, words.data());
    return std::string(reinterpret_cast<const char*>(words.data()), words.size() * 8);
  };
  constexpr int Won = -1, Lost = -2;
  std::map<std::string, int> numbers{{name(), 0}};
  std::vector<solver::PlayState> states{solver::PlayStateOf(engine)};
  std::vector<int> depths{0};
  std::vector<std::vector<int>> led;  // per state, per key: the state, Won or Lost
  PlainFigures figures;
  for (std::size_t at = 0; at < states.size(); ++at) {
    led.emplace_back();
    for (const std::uint16_t code :
         {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::Return}) {
      solver::Apply(states[at], engine);
      host.lost = host.won = false;
      engine.FormKeyDown(code);
      while (engine.Timer1() && !host.lost && !host.won) engine.Steinefallen();
      if (host.lost || host.won) {
        led[at].push_back(host.lost ? Lost : Won);
        if (!host.lost && !figures.shortestKeys) figures.shortestKeys = depths[at] + 1;
        continue;
      }
      const auto [entry, added] = numbers.emplace(name(), static_cast<int>(states.size()));
      if (added) {
        states.push_back(solver::PlayStateOf(engine));
        depths.push_back(depths[at] + 1);
      }
      led[at].push_back(entry->second);
    }
  }
  std::vector<bool> winning(states.size(), false);
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t at = 0; at < states.size(); ++at) {
      for (const int next : led[at]) {
        if (winning[at] || next == Lost || (next != Won && !winning[next])) continue;
        winning[at] = changed = true;
      }
    }
  }
  figures.states = states.size();
  figures.winning = static_cast<std::uint64_t>(std::count(winning.begin(), winning.end(), true));
  for (const int next : led[0]) {
    figures.firstKeys += next == Won || (next > 0 && winning[next]);
  }
  return figures;
}

// Small levels where moons fall and roll and charges and fields change the ways, many of
// them with dead ends.
TEST(Analysis, GivesTheFiguresOfAPlainSearch) {
  const LevelEntry levels[] = {
      Level({"@:::o", ":#:#:", "::*::", ":#o#:", "E:::*"}),
      Level({"@.:o:", ":o:*:", "::o::", "*:::E"}),
      Level({"@:#*:", "::#::", "o:#:E"}, {.charges = 1}),
      Level({":o:o", "@:*.", "#o.o", "*:E*"}, {.charges = 1, .fields = 1}),
      Level({"*:oE*", "o.#.*", "..#:o", ".@.oo"}),
      Level({".E#:*", "##@o:", "..#..", "::.::"}, {.charges = 1}),
  };
  for (const LevelEntry& level : levels) {
    SCOPED_TRACE(ShowMap(level.Map));
    const PlainFigures plain = PlainSearch(level);
    const LevelAnalysis analysis = Analyse(level);
    ASSERT_TRUE(analysis.complete);
    EXPECT_EQ(analysis.states, plain.states);
    EXPECT_EQ(analysis.winning, plain.winning);
    EXPECT_EQ(analysis.dead, plain.states - plain.winning);
    EXPECT_EQ(analysis.shortestKeys, plain.shortestKeys);
    EXPECT_EQ(analysis.firstKeys, plain.firstKeys);
  }
}

// A field of stardust under a row of moons, whose earth is walled in: far more states than
// the budget, since every moon may come down anywhere.
LevelEntry SealedLevel() {
  std::vector<PlacedCell> cells = {{0, 0, '@'}, {19, 11, 'E'}, {18, 11, '#'}, {19, 10, '#'}};
  for (int c = 2; c < 18; c += 2) cells.push_back({c, 0, 'o'});
  return {MapWithCells(':', cells), "Weit", 0, 0};
}

TEST(Analysis, IsIncompleteWhenTheStatesRunOut) {
  const LevelAnalysis analysis = Analyse(SealedLevel(), 50);
  EXPECT_FALSE(analysis.complete);
  EXPECT_FALSE(analysis.cancelled);
  EXPECT_EQ(analysis.states, 50u);
  EXPECT_EQ(analysis.shortestKeys, std::nullopt);
}

TEST(Analysis, ABudgetOfExactlyTheReachableStatesIsComplete) {
  EXPECT_TRUE(Analyse(Level({"@.*E"}), 5).complete);
  EXPECT_FALSE(Analyse(Level({"@.*E"}), 4).complete);
}

TEST(Analysis, StopsWhenCancelledAndReportsProgress) {
  const std::atomic<bool> cancel{true};
  int reports = 0;
  const LevelAnalysis analysis =
      AnalyseLevel(SealedLevel(), {}, &cancel, [&](const SolveProgress&) { ++reports; });
  EXPECT_FALSE(analysis.complete);
  EXPECT_TRUE(analysis.cancelled);
  EXPECT_GE(reports, 1) << "the first report comes at the start";
}

TEST(Analysis, StopsWhenCancelledWhileItRuns) {
  CancelWhileRunning cancel;
  const LevelAnalysis analysis =
      AnalyseLevel(SealedLevel(), {600, 2'000'000}, cancel.Cancel(), cancel.Progress());
  EXPECT_FALSE(analysis.complete);
  EXPECT_TRUE(analysis.cancelled);
  ASSERT_GT(cancel.StatesAtCancel(), 1u);
  EXPECT_GE(analysis.states, cancel.StatesAtCancel());
  EXPECT_LE(analysis.states, cancel.MostStatesAtStop());
}

TEST(Analysis, RefusesAMapThatIsNoMap) {
  LevelEntry level = Level({"@*E"});
  level.Map.resize(100);
  EXPECT_THROW(AnalyseLevel(level, {}), std::invalid_argument);
}

// The level needs a charge to blow the wall away, or a field to hold the moon above the
// player (two of either: one is spare).
TEST(Analysis, FindsWhatTheLevelCannotBeWonWithout) {
  struct Case {
    LevelEntry level;
    std::optional<SolveResult> oneChargeFewer, oneFieldFewer;
  };
  const Case cases[] = {
      {Level({"@..#.*E"}, {.charges = 1}), SolveResult::Unsolvable, std::nullopt},
      {Level({"@..#.*E"}, {.charges = 2}), SolveResult::Solved, std::nullopt},
      {Level({"o", "@", ":", "*", "E"}, {.fields = 1}), std::nullopt, SolveResult::Unsolvable},
      {Level({"o", "@", ":", "*", "E"}, {.charges = 1, .fields = 2}), SolveResult::Solved,
       SolveResult::Solved},
      {Level({"@.*E"}), std::nullopt, std::nullopt},
  };
  SolveBudget budget;
  budget.seconds = 600;  // ends by its states: a slow machine must not end it early
  for (const Case& known : cases) {
    SCOPED_TRACE(ShowMap(known.level.Map));
    const LevelNeeds needs = FindNeeds(known.level, budget);
    EXPECT_EQ(needs.oneChargeFewer, known.oneChargeFewer);
    EXPECT_EQ(needs.oneFieldFewer, known.oneFieldFewer);
  }
}

}  // namespace
