// The level collection that comes with the game (resources/levels): the scrambled copy the
// build makes for the game holds the plain file's levels, every level is well-formed and has a
// password a player can type, a tape wins each level through the real quorbel-levels, and no
// level grants a charge or an energy field it can be won without; the levels grow harder from
// the first to the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

#include "DifficultyClimb.h"
#include "engine/BuiltinLevels.h"
#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "engine/Tape.h"
#include "levels/FileAccess.h"
#include "levels/LevelFile.h"
#include "support/LegendMap.h"
#include "support/RunTool.h"
#include "support/ScratchFolder.h"
#include "support/TestTapes.h"

using namespace quorbel;

namespace {

const std::string PlainPath = std::string(QUORBEL_COLLECTIONS_DIR) + "/Sternenreise.lvl";
const std::string ScrambledPath = std::string(QUORBEL_BUILD_LEVELS_DIR) + "/Sternenreise.lvl";

LevelCollection Read(const std::string& path, LevelFileContents (*read)(std::string_view)) {
  FileProblem error;
  const auto contents = ReadLevelFileAt(path, read, error);
  if (!contents) ADD_FAILURE() << FileProblemText(error);
  return contents ? contents->levels : LevelCollection{};
}

const LevelCollection& Collection() {
  static const LevelCollection levels = Read(PlainPath, ReadPlainLevelFile);
  return levels;
}

long CountOf(std::string_view map, char digit) {
  return std::count(map.begin(), map.end(), digit);
}

TEST(Sternenreise, TheGamesScrambledCopyHoldsThePlainFilesLevels) {
  ASSERT_GE(Collection().size(), 2u);
  EXPECT_EQ(Read(ScrambledPath, ReadScrambledLevelFile), Collection());
  EXPECT_TRUE(Read(ScrambledPath, ReadPlainLevelFile).empty()) << "the game's copy is plain";
}

TEST(Sternenreise, EveryLevelIsWellFormedWithItsOwnPasswordOfLetters) {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < Collection().size(); ++i) {
    const LevelEntry& level = Collection()[i];
    SCOPED_TRACE("level " + std::to_string(i + 1) + ": " + level.Password);
    ASSERT_EQ(level.Map.size(), 240u);
    EXPECT_EQ(CountOf(level.Map, '0'), 1);
    EXPECT_EQ(CountOf(level.Map, '6'), 1);
    EXPECT_GT(CountOf(level.Map, '3'), 0);
    EXPECT_TRUE(std::all_of(level.Map.begin(), level.Map.end(),
                            [](char ch) { return ch >= '0' && ch <= '6'; }));
    EXPECT_FALSE(level.Password.empty());
    EXPECT_TRUE(std::all_of(level.Password.begin(), level.Password.end(),
                            [](unsigned char ch) { return std::isalpha(ch); }));
    EXPECT_TRUE(seen.insert(level.Password).second) << "a shared password jumps to the later one";
  }
}

// Each level's tape ("sternenreise-N.tape") wins it on the game's rules, laid from the game's
// scrambled copy, without a lost attempt: the next level is laid, or after the last one the
// closing message follows.
TEST(Sternenreise, EveryLevelIsWonByItsTape) {
  const LevelCollection levels = Read(ScrambledPath, ReadScrambledLevelFile);
  const int count = static_cast<int>(levels.size());
  for (int level = 1; level <= count; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::string tape;
    FileProblem error;
    ASSERT_TRUE(
        ReadWholeFile(TapePath("sternenreise-" + std::to_string(level) + ".tape"), tape, error))
        << FileProblemText(error);
    HeadlessHost host;
    GameEngine engine(host);
    engine.SetLevelSet(levels);
    engine.LevelNo = level - 1;
    engine.NextLevel();
    PlayTape(engine, ParseTape(tape));
    EXPECT_EQ(host.outcomes,
              std::vector<Outcome>{level < count ? Outcome::LevelWon : Outcome::LastLevelWon});
    EXPECT_EQ(engine.LevelNo, std::min(level + 1, count));
  }
}

// The collection is played from easy to hard: the difficulty score of analyse climbs from each
// level to the next, so that the last level is the hardest.
TEST(Sternenreise, GrowsHarderFromLevelToLevel) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
  GTEST_SKIP() << "the analyses run in the optimised build without sanitizers";
#endif
  ExpectDifficultyClimbs(PlainPath, 1, static_cast<int>(Collection().size()));
}

// How far two maps lie apart when `b` is laid over `a` shifted by `dc` columns and `dr` rows:
// the share of differing cells among those both maps hold and that are not wall or stardust
// in both (the ground every level is cut from). 1 when no such cell is left.
double DifferingShare(std::string_view a, std::string_view b, int dc, int dr) {
  int compared = 0, differing = 0;
  for (int r = 0; r < PlayfieldRows; ++r) {
    for (int c = 0; c < PlayfieldColumns; ++c) {
      const int bc = c + dc, br = r + dr;
      if (bc < 0 || bc >= PlayfieldColumns || br < 0 || br >= PlayfieldRows) continue;
      const char x = a[static_cast<std::size_t>(r * PlayfieldColumns + c)];
      const char y = b[static_cast<std::size_t>(br * PlayfieldColumns + bc)];
      const auto ground = [](char cell) { return cell == '4' || cell == '1'; };
      if (ground(x) && ground(y)) continue;
      ++compared;
      differing += x != y;
    }
  }
  return compared == 0 ? 1.0 : static_cast<double>(differing) / compared;
}

// The least share over every shift of up to 4 columns and 3 rows.
double LeastDifferingShare(std::string_view a, std::string_view b) {
  double least = 1.0;
  for (int dc = -4; dc <= 4; ++dc) {
    for (int dr = -3; dr <= 3; ++dr) least = std::min(least, DifferingShare(a, b, dc, dr));
  }
  return least;
}

TEST(LevelMotifs, AMapShiftedOrTouchedInAFewCellsIsTheSameMotif) {
  const std::string map = MapFromRows({"#####", "#@o*#", "#.:E#"});
  const std::string shifted = MapFromRows({"#", "#", "#######", "###@o*#", "###.:E#"});
  const std::string touched = MapFromRows({"#####", "#@o*#", "#.:.E"});
  const std::string shuffled = MapFromRows({"#####", "#E*o#", "#:.@#"});
  EXPECT_EQ(LeastDifferingShare(map, shifted), 0.0);
  EXPECT_LT(LeastDifferingShare(map, touched), 0.4) << "two of six cells differ";
  EXPECT_GE(LeastDifferingShare(map, shuffled), 0.4);
}

// No level of the two collections repeats another's motif: at every shift of up to 4 columns
// and 3 rows, at least 40 % of the cells that are not ground in both differ.
TEST(LevelMotifs, NoTwoLevelsOfBothCollectionsShareAMotif) {
  std::vector<std::pair<std::string, std::string>> levels;
  for (std::size_t i = 0; i < BuiltinLevels.size(); ++i) {
    levels.emplace_back("built-in " + std::to_string(i + 1), std::string(BuiltinLevels[i].Map));
  }
  for (std::size_t i = 0; i < Collection().size(); ++i) {
    levels.emplace_back("Sternenreise " + std::to_string(i + 1), Collection()[i].Map);
  }
  ASSERT_EQ(levels.size(), 9 + Collection().size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    for (std::size_t j = i + 1; j < levels.size(); ++j) {
      EXPECT_GE(LeastDifferingShare(levels[i].second, levels[j].second), 0.4)
          << levels[i].first << " and " << levels[j].first;
    }
  }
}

// A copy of the level with one charge (or one field) fewer cannot be won by any careful play.
// The proofs visit every state of patient play, up to 1.7 million for one level: the sanitizer
// build and the unoptimised one, where they take minutes, leave them to the optimised build,
// which runs the same searches in seconds.
TEST(Sternenreise, EveryChargeAndFieldIsNeeded) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
  GTEST_SKIP() << "the proofs run in the optimised build without sanitizers";
#endif
  ScratchFolder scratch;
  for (std::size_t i = 0; i < Collection().size(); ++i) {
    for (const bool charge : {true, false}) {
      LevelEntry fewer = Collection()[i];
      std::uint8_t& count = charge ? fewer.Charges : fewer.Fields;
      if (count == 0) continue;
      --count;
      SCOPED_TRACE("level " + std::to_string(i + 1) + (charge ? " charges " : " fields ") +
                   std::to_string(count));
      const std::string path = scratch.File("fewer.lvl");
      FileProblem error;
      ASSERT_TRUE(WriteFileAtomically(path, WritePlainLevelFile({fewer}), error))
          << FileProblemText(error);
      const ToolRun run = RunTool({"solve", path, "1", "--seconds", "600"});
      EXPECT_EQ(nlohmann::json::parse(run.out)["Result"], "unsolvable") << run.out;
    }
  }
}

}  // namespace
