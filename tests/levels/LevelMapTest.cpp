// Which collections can be played: every map 240 cell digits with a player's start and an
// earth, several of either as the rules lay them; the message names the first level that
// cannot be played and why, in the words of the tool's `check`.
#include "levels/LevelMap.h"

#include <gtest/gtest.h>

#include "support/LegendMap.h"

using namespace quorbel;

namespace {

TEST(FindUnplayableLevel, RefusesAMapWithoutPlayerOrEarth) {
  struct Case {
    const char* name;
    Rows second;  // level 2; level 1 and 3 can be played
    std::optional<std::string> message;
  };
  const std::string unplayable = "Level 2 kann nicht gespielt werden. ";
  const std::vector<Case> cases = {
      {"one of each", {"@*E"}, std::nullopt},
      {"several of each", {"@E@", "E*E"}, std::nullopt},
      {"no earth", {"@*."}, unplayable + "Die Karte hat 0 Erdfelder statt genau einem."},
      {"no player", {".*E"}, unplayable + "Die Karte hat 0 Spielerfelder statt genau einem."},
      {"neither",
       {".*."},
       unplayable + "Die Karte hat 0 Spielerfelder statt genau einem. Die Karte hat 0 "
                    "Erdfelder statt genau einem."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelCollection levels = {Level({"@E"}), Level(c.second), Level({"E", ".@"})};
    EXPECT_EQ(FindUnplayableLevel(levels), c.message);
  }
}

// A level whose counts are all wrong: `check` names each count, a collection to be played
// only those that are missing.
TEST(DescribeCellCounts, NamesEachCountTheRuleRefuses) {
  CellKindCounts counts{};
  counts[CellEarth] = 2;
  EXPECT_EQ(DescribeCellCounts(counts, CellCountRule::ExactlyOne),
            "Die Karte hat 0 Spielerfelder statt genau einem. "
            "Die Karte hat 2 Erdfelder statt genau einem.");
  EXPECT_EQ(DescribeCellCounts(counts, CellCountRule::AtLeastOne),
            "Die Karte hat 0 Spielerfelder statt genau einem.");
  counts[CellPlayer] = 1;
  counts[CellEarth] = 1;
  EXPECT_EQ(DescribeCellCounts(counts, CellCountRule::ExactlyOne), "");
}

}  // namespace
