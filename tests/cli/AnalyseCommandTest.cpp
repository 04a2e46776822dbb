// quorbel-levels analyse as a designer meets it: one JSON line per level in level order with
// the figures of levels counted by hand, what a level needs, exit 1 when an analysis ran out
// of budget, exit 2 with one line for bad arguments.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/JsonLines.h"
#include "levels/LevelFile.h"
#include "support/LegendMap.h"
#include "support/RunTool.h"
#include "support/ScratchFolder.h"

using namespace quorbel;

namespace {

class AnalyseCommand : public testing::Test {
 protected:
  void SetUp() override {
    const LevelCollection levels = {
        // Six states, one a dead end (the moon dropped between the player and the sun).
        Level({"##o#", "E*@."}),
        // A charge blows the wall away, one more than needed; the first key is Right or Space.
        Level({"@..#.*E"}, {.charges = 2}),
        // A field holds the moon above the player: Return is the one first key that does
        // not lose or do nothing.
        Level({"o", "@", ":", "*", "E"}, {.fields = 1}),
        // The moon can only be pushed against the sun: nothing wins, so the field needs no
        // search with one fewer.
        Level({"E*..o.@"}, {.fields = 1}),
        // A field of stardust under a row of moons: far more states than the tests allow.
        {MapWithCells(':', {{0, 0, '@'}, {19, 11, 'E'}, {4, 0, 'o'}, {8, 0, 'o'}, {12, 0, 'o'}}),
         "Weit", 0, 0},
        // Won in two keys, found long before the budget runs out in the stardust; its charge
        // is spare, but an analysis that did not complete says nothing of it.
        {MapWithCells(
             ':', {{0, 0, '@'}, {1, 0, '*'}, {2, 0, 'E'}, {4, 0, 'o'}, {8, 0, 'o'}, {12, 0, 'o'}}),
         "Nah", 0, 1}};
    std::ofstream(file, std::ios::binary) << WritePlainLevelFile(levels);
  }
  ScratchFolder folder;
  const std::string file = folder.File("fuenf.lvl");
};

TEST_F(AnalyseCommand, PrintsTheFiguresOfEachLevelInLevelOrder) {
  const ToolRun run = RunTool({"analyse", file, "all", "--states", "5000", "--seconds", "600"});
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.err, "");
  const auto lines = JsonLines(run.out);
  ASSERT_EQ(lines.size(), 6u);
  const std::vector<std::string> names = {
      "Level",        "Result", "States", "Winning",   "Dead",       "ShortestKeys", "FirstKeys",
      "FirstChoices", "Needs",  "Spare",  "NaiveWins", "NaiveStuck", "Difficulty",   "Seconds"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> keys;
    for (const auto& item : lines[i].items()) keys.push_back(item.key());
    EXPECT_EQ(keys, names);
    EXPECT_EQ(lines[i]["Level"], i + 1);
  }
  struct Expected {
    const char* result;
    nlohmann::json states, winning, dead, shortestKeys, firstKeys, firstChoices, needs, spare;
    int naiveWins, naiveStuck;
    nlohmann::json difficulty;
  };
  using nlohmann::json;
  const Expected expected[] = {
      // The naive player takes the sun to his left first and walks on to the earth.
      // Difficulty: 3 x 1/6 dead plus 3 x 2/120 keys.
      {"complete", 6, 5, 1, 2, 1, 2, json::array(), json::array(), 10, 0, 0.55},
      {"complete",
       lines[1]["States"],
       lines[1]["Winning"],
       lines[1]["Dead"],
       11,
       2,
       2,
       json::array(),
       {"Charges"},
       10,
       0,
       lines[1]["Difficulty"]},
      {"complete",
       lines[2]["States"],
       lines[2]["Winning"],
       lines[2]["Dead"],
       4,
       1,
       1,
       {"Fields"},
       json::array(),
       10,
       0,
       lines[2]["Difficulty"]},
      {"complete", lines[3]["States"], 0, lines[3]["States"], nullptr, 0, 2, json::array(),
       json::array(), 0, 10, nullptr},
      // The way to the earth leaves the budget behind, so every naive run is cut off.
      {"unknown", 5000, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0,
       nullptr},
      // The naive player walks the two keys to the win every time.
      {"unknown", 5000, nullptr, nullptr, 2, nullptr, nullptr, nullptr, nullptr, 10, 0, nullptr},
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i].dump());
    const Expected& want = expected[i];
    EXPECT_EQ(lines[i]["Result"], want.result);
    EXPECT_EQ(lines[i]["States"], want.states);
    EXPECT_EQ(lines[i]["Winning"], want.winning);
    EXPECT_EQ(lines[i]["Dead"], want.dead);
    EXPECT_EQ(lines[i]["ShortestKeys"], want.shortestKeys);
    EXPECT_EQ(lines[i]["FirstKeys"], want.firstKeys);
    EXPECT_EQ(lines[i]["FirstChoices"], want.firstChoices);
    EXPECT_EQ(lines[i]["Needs"], want.needs);
    EXPECT_EQ(lines[i]["Spare"], want.spare);
    EXPECT_EQ(lines[i]["NaiveWins"], want.naiveWins);
    EXPECT_EQ(lines[i]["NaiveStuck"], want.naiveStuck);
    EXPECT_EQ(lines[i]["Difficulty"], want.difficulty);
    if (want.winning.is_number()) {
      EXPECT_EQ(lines[i]["Winning"].get<int>() + lines[i]["Dead"].get<int>(),
                lines[i]["States"].get<int>());
    }
  }
}

TEST_F(AnalyseCommand, ExitsWithZeroWhenEveryAnalysisIsComplete) {
  const ToolRun run = RunTool({"analyse", file, "1"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(JsonLines(run.out).size(), 1u);
}

TEST_F(AnalyseCommand, RefusesBadArgumentsWithOneLine) {
  const std::vector<std::vector<std::string>> calls = {
      {"analyse", file, "1", "--states", "0"},
      {"analyse", file, "1", "--states", "viele"},
      {"analyse", file, "1", "--seconds", "-1"},
      {"analyse", file, "7"},
      {"analyse", file, "alle"},
      {"analyse", "no-such.lvl", "1"},
  };
  for (const auto& call : calls) {
    const ToolRun run = RunTool(call);
    EXPECT_EQ(run.exitCode, 2) << call.back();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("quorbel-levels: ", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

TEST(AnalyseCommandHelp, ExplainsEveryFigureInGerman) {
  const ToolRun run = RunTool({"analyse", "--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* words : {"Sackgassen", "geduldiges Spiel", "ShortestKeys", "FirstChoices",
                            "Needs", "Spare", "NaiveWins", "NaiveStuck", "Difficulty", "Exit 0"}) {
    EXPECT_NE(run.out.find(words), std::string::npos) << words << "\n" << run.out;
  }
}

// The built-in levels within a small budget: whatever they hold, the figures agree with
// each other.
TEST(AnalyseCommandBuiltin, GivesFiguresThatAgreeForEveryLevel) {
  const ToolRun run = RunTool({"analyse", "builtin", "all", "--states", "20000"});
  EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.err;
  const auto lines = JsonLines(run.out);
  ASSERT_EQ(lines.size(), 9u);
  bool allComplete = true;
  for (const auto& line : lines) {
    SCOPED_TRACE(line.dump());
    const bool complete = line["Result"] == "complete";
    allComplete = allComplete && complete;
    EXPECT_LE(line["States"].get<int>(), 20000);
    if (!complete) continue;
    EXPECT_EQ(line["Winning"].get<int>() + line["Dead"].get<int>(), line["States"].get<int>());
    EXPECT_EQ(line["Winning"].get<int>() > 0, line["ShortestKeys"].is_number());
    EXPECT_LE(line["FirstKeys"].get<int>(), line["FirstChoices"].get<int>());
  }
  EXPECT_EQ(run.exitCode, allComplete ? 0 : 1);
}

}  // namespace
