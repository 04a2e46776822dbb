// The built-in levels measured by quorbel-levels analyse and solve, as a player meets them.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DifficultyClimb.h"
#include "support/RunTool.h"

using namespace quorbel;

namespace {

// What makes the levels from 3 on puzzles rather than walks, measured over every state patient
// play reaches: a careless step can lose the level (a share of the states are dead ends, a
// quarter at first and nine tenths once fields and charges come), the shortest win takes more
// than a few straight runs, and with one charge or one field fewer the level cannot be won.
// The analyses visit up to millions of states: the sanitizer build and the unoptimised one,
// where level 8 alone outlasts ten minutes, leave them to the optimised build.
TEST(BuiltinLevelPuzzles, HaveDeadEndsLongWinsAndNeedWhatTheyHave) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
  GTEST_SKIP() << "the analyses run in the optimised build without sanitizers";
#endif
  struct Case {
    int level;
    int minDeadPercent;
    int minShortestKeys;
    std::vector<std::string> needs;
  };
  const std::vector<Case> cases = {
      {3, 25, 40, {}},                     // rolling moons
      {4, 25, 40, {}},                     // pushes into chutes
      {5, 90, 50, {"Fields"}},             // energy fields
      {6, 90, 50, {"Charges", "Fields"}},  // charges
      {7, 90, 50, {"Charges", "Fields"}},  // fields and charges together
      {8, 90, 60, {"Charges"}},            // hanging moons and a charge
      {9, 90, 60, {"Charges"}},            // everything at once
  };
  const std::vector<nlohmann::json> analysed =
      AnalyseLevels("builtin", cases.front().level, cases.back().level);
  ASSERT_EQ(analysed.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const nlohmann::json& figures = analysed[i];
    SCOPED_TRACE("level " + std::to_string(c.level));
    ASSERT_EQ(figures.value("Result", ""), "complete");
    EXPECT_GE(100 * figures["Dead"].get<long>(), c.minDeadPercent * figures["States"].get<long>());
    EXPECT_GE(figures["ShortestKeys"].get<int>(), c.minShortestKeys);
    EXPECT_EQ(figures["Needs"].get<std::vector<std::string>>(), c.needs);
  }
}

// Each level from 2 to 9 is harder than the one before it by the difficulty score of analyse.
TEST(BuiltinLevelPuzzles, GrowHarderFromLevelToLevel) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
  GTEST_SKIP() << "the analyses run in the optimised build without sanitizers";
#endif
  ExpectDifficultyClimbs("builtin", 2, 9);
}

// No shortest win of levels 2 to 9 is a handful of straight runs of one key: the player turns
// and changes his mind many times on the way. A run is a stretch of one key pressed over and
// over; the shortest tapes of today take 21 runs and more.
TEST(BuiltinLevelPuzzles, TheirShortestWinsAreNoHandfulOfStraightRuns) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
  GTEST_SKIP() << "the shortest searches run in the optimised build without sanitizers";
#endif
  for (int level = 2; level <= 9; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const ToolRun run =
        RunTool({"solve", "builtin", std::to_string(level), "--shortest", "--seconds", "600"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream tape(nlohmann::json::parse(run.out)["Tape"].get<std::string>());
    int runs = 0;
    char previous = 0;
    for (std::string token; tape >> token;) {
      runs += token[0] != previous;
      previous = token[0];
    }
    EXPECT_GE(runs, 15);
  }
}

// The default search needs more states from each level to the next: a level that its first
// guesses win is easier than the one before it, whatever its length.
TEST(BuiltinLevelPuzzles, TheDefaultSearchNeedsMoreStatesFromLevelToLevel) {
  // Ten minutes a level, so that only the states end a search, also in the sanitizer build.
  const ToolRun run = RunTool({"solve", "builtin", "all", "--seconds", "600"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::map<int, long> states;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    const auto solved = nlohmann::json::parse(line);
    states[solved["Level"].get<int>()] = solved["States"].get<long>();
  }
  for (int level = 3; level <= 9; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(states.count(level) && states.count(level - 1));
    EXPECT_GT(states[level], states[level - 1]);
  }
  // The last two are the hardest: the search wins every level up to 7 within 100,000 states
  // and needs more for level 8, and so, by the climb, for level 9.
  EXPECT_LE(states[7], 100000);
  EXPECT_GT(states[8], 100000);
}

}  // namespace
