// quorbel-levels generate as a designer meets it: the level it writes for a seed is won by
// its tape and needs its charges, the same seed writes the same level, and bad arguments
// give one line and exit 2.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/JsonLines.h"
#include "levels/LevelFile.h"
#include "solver/Generator.h"
#include "support/RunTool.h"
#include "support/ScratchFolder.h"

using namespace quorbel;

namespace {

// A file that does not exist reads as "", which the tests that expect nothing to be written rely
// on.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Looks for the message of a won level among those `play` reports. Output that is not JSON makes
// `parse` throw, so check the exit code before calling this.
bool Won(const ToolRun& play) {
  const auto state = nlohmann::json::parse(play.out);
  for (const auto& message : state["Messages"]) {
    if (message["text"] == "Level geschafft!") return true;
  }
  return false;
}

class GenerateCommand : public testing::Test {
 protected:
  // With a single candidate the seed alone decides the outcome: the candidate is kept and written,
  // or the run ends without a level.
  ToolRun Generate(const std::string& seed, const std::string& out) {
    return RunTool({"generate", "--seed", seed, "--mechanic", "charge", "--candidates", "1", out});
  }
  ScratchFolder folder;
  const std::string file = folder.File("skizze.lvl");
};

TEST_F(GenerateCommand, WritesALevelItsTapeWinsThatNeedsItsCharge) {
  const ToolRun run = Generate("4", file);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto line = JsonLines(run.out).at(0);
  EXPECT_EQ(line["Seed"], 4);
  const LevelFileContents contents = ReadPlainLevelFile(Bytes(file));
  ASSERT_EQ(contents.levels.size(), 1u);
  EXPECT_EQ(contents.levels[0].Charges, 1);
  EXPECT_EQ(contents.levels[0].Fields, 0);

  // The tape comes from the printed line and the level from the written file, so this also shows
  // that the two belong together.
  const ToolRun play = RunTool({"play", file, "1", line["Tape"].get<std::string>()});
  ASSERT_EQ(play.exitCode, 0) << play.err;
  EXPECT_TRUE(Won(play)) << line["Tape"];

  const ToolRun analyse = RunTool({"analyse", file, "1"});
  // Any exit code but 2 will do here, since the figures are what is checked.
  ASSERT_NE(analyse.exitCode, 2) << analyse.err;
  EXPECT_EQ(JsonLines(analyse.out).at(0)["Needs"], nlohmann::json({"Charges"}));
  EXPECT_EQ(line["Needs"], nlohmann::json({"Charges"}));
  // A puzzle, not a walk.
  EXPECT_GE(2 * line["Dead"].get<long>(), line["States"].get<long>());
  EXPECT_GE(line["NaiveStuck"].get<int>(), 7);
}

// Seed 5's one candidate is won and needs its charge, but the naive player wins it every time.
TEST_F(GenerateCommand, KeepsNoWalk) {
  // Exit code 1 stands for a run that worked but kept nothing, as opposed to 2 for refused
  // arguments; the JSON line is printed all the same.
  const ToolRun run = Generate("5", file);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(JsonLines(run.out).at(0)["Kept"], 0);
  EXPECT_EQ(Bytes(file), "") << "nothing is written";
}

TEST_F(GenerateCommand, OneSeedWritesOneLevelAndAnotherSeedAnother) {
  const std::string again = folder.File("nochmal.lvl"), other = folder.File("andere.lvl");
  ASSERT_EQ(Generate("4", file).exitCode, 0);
  ASSERT_EQ(Generate("4", again).exitCode, 0);
  ASSERT_EQ(Generate("16", other).exitCode, 0);
  // The same seed must give the same file byte for byte, while for the other seed the maps are
  // compared, so that a different password alone would not pass as a different level.
  EXPECT_EQ(Bytes(file), Bytes(again));
  EXPECT_NE(ReadPlainLevelFile(Bytes(file)).levels[0].Map,
            ReadPlainLevelFile(Bytes(other)).levels[0].Map);
}

TEST_F(GenerateCommand, RefusesBadArgumentsWithOneLine) {
  const std::vector<std::vector<std::string>> calls = {
      {"generate", file},
      {"generate", "--seed", "zwei", file},
      {"generate", "--seed", "-1", file},
      {"generate", "--seed", "1", "--mechanic", "jump", file},
      {"generate", "--seed", "1", "--size", "huge", file},
      {"generate", "--seed", "1", "--candidates", "0", file},
  };
  for (const auto& call : calls) {
    const ToolRun run = RunTool(call);
    // The file comes last in each call, so the argument before it is the bad value, or `generate`
    // itself where the seed is missing.
    EXPECT_EQ(run.exitCode, 2) << call[call.size() - 2];
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("quorbel-levels: ", 0), 0u) << run.err;
    // The first line break must be the last character, so there is exactly one line. Empty text
    // would pass here, as both sides are then the largest size_t, but the prefix check above
    // catches it.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  EXPECT_EQ(Bytes(file), "") << "nothing is written";
}

TEST(GenerateCommandHelp, SaysItIsASketchNotAReplacementForDesign) {
  const ToolRun run = RunTool({"generate", "--help"});
  EXPECT_EQ(run.exitCode, 0);
  // Built from the generator's own defaults, so the help text must follow when they change.
  const std::string defaults = "small " + std::to_string(DefaultCandidates(LevelSize::Small)) +
                               ", large " + std::to_string(DefaultCandidates(LevelSize::Large));
  // `c_str()` gives the list one element type, without which the loop would not compile.
  for (const std::string words : {"Skizze", "kein Ersatz für Design", "push", "large", "Sackgassen",
                                  "naive Spieler", defaults.c_str()}) {
    EXPECT_NE(run.out.find(words), std::string::npos) << words << "\n" << run.out;
  }
}

}  // namespace
