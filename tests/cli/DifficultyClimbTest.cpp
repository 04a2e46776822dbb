// The check that a level set grows harder from level to level, on a file of tiny levels whose
// scores are known: a level nothing wins, a walk, a walk beside a dead end, and the walk twice.
#include "DifficultyClimb.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>

#include "levels/LevelFile.h"
#include "support/LegendMap.h"
#include "support/ScratchFolder.h"

using namespace quorbel;

namespace {

class DifficultyClimb : public testing::Test {
 protected:
  void SetUp() override {
    const LevelCollection levels = {
        Level({"E*..o.@"}, {.fields = 1, .password = "Eins"}),  // never won: no score
        Level({"@*E"}, {.password = "Zwei"}),                   // two keys, no dead end
        Level({"##o#", "E*@."}, {.password = "Drei"}),          // one state of six is dead
        Level({"@*E"}, {.password = "Vier"}),                   // as easy as the second
        Level({"@*E"}, {.password = "Fuenf"})};                 // and again
    std::ofstream(file, std::ios::binary) << WritePlainLevelFile(levels);
  }
  ScratchFolder folder;
  const std::string file = folder.File("fuenf.lvl");
};

TEST_F(DifficultyClimb, AnalysesTheLevelsOfTheRangeInOrder) {
  const auto figures = AnalyseLevels(file, 1, 3);
  ASSERT_EQ(figures.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(figures[static_cast<std::size_t>(i)]["Level"], i + 1);
  EXPECT_TRUE(figures[0]["Difficulty"].is_null());
  EXPECT_EQ(figures[2]["Dead"], 1);
}

TEST_F(DifficultyClimb, PassesAClimbAndNamesTheLevelThatIsNoHarder) {
  ExpectDifficultyClimbs(file, 2, 3);
  EXPECT_NONFATAL_FAILURE(ExpectDifficultyClimbs(file, 2, 4), "level 4 is no harder than level 3");
  EXPECT_NONFATAL_FAILURE(ExpectDifficultyClimbs(file, 4, 5), "level 5 is no harder than level 4");
  EXPECT_NONFATAL_FAILURE(ExpectDifficultyClimbs(file, 1, 2), "level 1 has no known score");
}

TEST_F(DifficultyClimb, ALevelThatIsNoLevelOfTheSourceFails) {
  EXPECT_NONFATAL_FAILURE(ExpectDifficultyClimbs(file, 5, 6), "gave no figures");
}

}  // namespace
