// quorbel-levels solve as a designer meets it: one JSON line per level in level order, exit 1
// unless every level was solved, exit 2 with one line for bad arguments, and every tape it
// prints wins through `play`.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/JsonLines.h"
#include "engine/BuiltinLevels.h"
#include "levels/LevelFile.h"
#include "support/LegendMap.h"
#include "support/RunTool.h"
#include "support/ScratchFolder.h"

using namespace quorbel;

namespace {

class SolveCommand : public testing::Test {
 protected:
  // Level 1 needs a push, level 2 holds a walled-in sun, level 3 a field of stardust under a
  // row of moons.
  static LevelCollection Levels() {
    std::vector<PlacedCell> cells = {{0, 0, '@'}, {19, 11, 'E'}, {18, 11, '#'}, {19, 10, '#'}};
    for (int c = 2; c < 18; ++c) cells.push_back({c, 0, 'o'});
    return {
        Level({"@o.", "#*#", "#E#"}), Level({"@.E#*"}), {MapWithCells(':', cells), "Weit", 0, 0}};
  }
  void SetUp() override { std::ofstream(file, std::ios::binary) << WritePlainLevelFile(levels); }
  const LevelCollection levels = Levels();
  ScratchFolder folder;
  const std::string file = folder.File("drei.lvl");
};

TEST_F(SolveCommand, PrintsOneLineALevelInLevelOrder) {
  const ToolRun run =
      RunTool({"solve", file, "all", "--jobs", "3", "--states", "5000", "--seconds", "600"});
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.err, "");
  const auto lines = JsonLines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> expectedKeys = {"Level", "Result", "Tape",
                                                 "Keys",  "States", "Seconds"};
  const std::vector<std::string> results = {"solved", "unsolvable", "unknown"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> keys;
    for (const auto& item : lines[i].items()) keys.push_back(item.key());
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_EQ(lines[i]["Level"], i + 1);
    EXPECT_EQ(lines[i]["Result"], results[i]);
  }
  EXPECT_EQ(lines[2]["States"], 5000);
  EXPECT_EQ(lines[1]["Tape"], "");
  EXPECT_EQ(lines[1]["Keys"], 0);
}

TEST_F(SolveCommand, ItsTapeWinsThroughPlay) {
  for (const char* search : {"--seconds=600", "--shortest"}) {
    const ToolRun solve = RunTool({"solve", file, "1", search});
    ASSERT_EQ(solve.exitCode, 0) << solve.err;
    const auto line = JsonLines(solve.out).at(0);
    const ToolRun play = RunTool({"play", file, "1", line["Tape"].get<std::string>()});
    ASSERT_EQ(play.exitCode, 0) << play.err;
    // Won: level 2 is laid (a solver's tape jumps to no level).
    EXPECT_EQ(nlohmann::json::parse(play.out)["LevelNo"], 2) << line["Tape"];
  }
}

// Built-in level 4 needs about 830 states of the default search: two copies of it solved
// side by side with 1,000 states between them get no fixed half each, but what the other
// leaves, and the one that gives way is solved again with the whole budget.
TEST(SolveCommandJobs, ALevelThatNeedsMoreThanItsShareIsSolved) {
  ScratchFolder folder;
  const std::string file = folder.File("zweimal.lvl");
  const LevelEntry level4 = BuiltinLevelCollection()[3];
  std::ofstream(file, std::ios::binary) << WritePlainLevelFile({level4, level4});
  const ToolRun run =
      RunTool({"solve", file, "all", "--jobs", "2", "--states", "1000", "--seconds", "600"});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const auto& line : JsonLines(run.out)) EXPECT_EQ(line["Result"], "solved") << line;
}

// Four levels that outlast the budget solved side by side hold no more states together than
// one of them alone: the tool's peak memory stays near that of one search, where four searches
// with a budget each would hold four times the states. The searches take seconds and the
// sanitizer's memory would blur the figures: the optimised build runs them.
TEST_F(SolveCommand, JobsTogetherStayWithinOneBudget) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
  GTEST_SKIP() << "the searches run in the optimised build without sanitizers";
#endif
  const std::string four = folder.File("vier.lvl");
  const LevelEntry& sealed = levels[2];
  std::ofstream(four, std::ios::binary) << WritePlainLevelFile({sealed, sealed, sealed, sealed});
  const std::vector<std::string> budget = {"--states", "100000", "--seconds", "600"};
  std::vector<std::string> alone = {"solve", four, "1"},
                           together = {"solve", four, "all", "--jobs", "4"};
  alone.insert(alone.end(), budget.begin(), budget.end());
  together.insert(together.end(), budget.begin(), budget.end());
  const ToolRun one = RunTool(alone);
  const ToolRun all = RunTool(together);
  ASSERT_EQ(JsonLines(all.out).size(), 4u) << all.err;
  for (const auto& line : JsonLines(one.out + all.out)) EXPECT_EQ(line["States"], 100000);
  EXPECT_LT(all.peakKilobytes, 2 * one.peakKilobytes)
      << "one level alone " << one.peakKilobytes << " KB";
}

TEST_F(SolveCommand, RefusesBadArgumentsWithOneLine) {
  const std::vector<std::vector<std::string>> calls = {
      {"solve", file, "1", "--seconds", "0"},
      {"solve", file, "1", "--seconds", "bald"},
      {"solve", file, "1", "--states", "-5"},
      {"solve", file, "all", "--jobs", "0"},
      {"solve", file, "4"},
      {"solve", "no-such.lvl", "1"},
  };
  for (const auto& call : calls) {
    const ToolRun run = RunTool(call);
    EXPECT_EQ(run.exitCode, 2) << call[3];
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("quorbel-levels: ", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

TEST(SolveCommandHelp, SaysUnsolvableIsAProofForPatientPlayOnly) {
  const ToolRun run = RunTool({"solve", "--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("ein Beweis nur für geduldiges Spiel"), std::string::npos) << run.out;
}

}  // namespace
