// Laying a level: the built-in first level, restarts, and maps that cannot be laid.
#include <algorithm>

#include "engine/BuiltinLevels.h"
#include "engine/GameScrambler.h"
#include "support/GameFixture.h"

using namespace quorbel;

namespace {

TEST_F(GameTest, BuiltinLevelOneLaysItsCellsCountersAndPassword) {
  engine.SetUpBuiltinLevels();
  engine.LevelNo = 0;
  engine.NextLevel();

  EXPECT_EQ(engine.LevelCount, 9);
  EXPECT_EQ(engine.LevelNo, 1);
  EXPECT_EQ(engine.SunsLeft, 60);
  EXPECT_EQ(engine.ChargesLeft, 0);
  EXPECT_EQ(engine.FieldsLeft, 0);
  EXPECT_EQ(engine.PlayerX, 64);
  EXPECT_EQ(engine.PlayerY, 32);
  EXPECT_EQ(engine.EarthCol, 11);
  EXPECT_EQ(engine.EarthRow, 2);
  EXPECT_EQ(engine.Playfield(0, 0), CellWall);
  EXPECT_EQ(engine.Playfield(2, 1), CellPlayer);
  EXPECT_EQ(engine.Playfield(19, 11), CellSun);
  EXPECT_TRUE(BorderIntact(engine.Playfield));
  int moons = 0;
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c < 20; ++c) moons += engine.Playfield(c, r) == CellMoon;
  }
  EXPECT_EQ(moons, 29);

  // The status bar shows the password in plain text: nine characters of the scrambler's
  // range whose scrambled form is the one stored.
  const std::string plain = GameScrambler::dekodieren(BuiltinLevels[0].ScrambledPassword);
  ASSERT_EQ(plain.size(), 9u);
  EXPECT_TRUE(std::ranges::all_of(plain, [](char ch) { return ch >= 65 && ch <= 122; }));
  EXPECT_EQ(GameScrambler::kodieren(plain), BuiltinLevels[0].ScrambledPassword);
  EXPECT_NE(plain, BuiltinLevels[0].ScrambledPassword);
  EXPECT_EQ(host.panels[0], "        60");
  EXPECT_EQ(host.panels[1], "        0");
  EXPECT_EQ(host.panels[2], "        0");
  EXPECT_EQ(host.panels[3], "Level 1, Passwort: " + plain);
  EXPECT_EQ(host.panelOrder, (std::vector<int>{1, 2, 0, 3}));

  // Every cell drawn once with its own picture, then one present; no timer, no sound.
  EXPECT_EQ(host.draws.size(), 240u);
  EXPECT_EQ(host.presents, 1);
  EXPECT_EQ(host.log.back(), "present");
  ExpectScreenShowsPlayfield();
  EXPECT_EQ(host.Screen(2, 1), CellPlayer);
  EXPECT_TRUE(host.timerSwitches.empty());
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(GameTest, RestartRestoresTheLevelAndDoesNotDrift) {
  PlayMap({"@.*:o", ".....", "..E.."}, {.charges = 2, .fields = 3});
  const std::string laid = State(engine, host);

  // Collect the sun, leave a charge waiting and raise a field, then restart twice.
  Keys({Key::Right, Key::Right, Key::Space, Key::Down, Key::Return});
  ASSERT_EQ(engine.SunsLeft, 0);
  ASSERT_GT(engine.ChargeCol, -1);
  ASSERT_GT(engine.FieldCol, -1);
  for (int restart = 1; restart <= 2; ++restart) {
    host.ClearRecord();
    engine.FormKeyDown(Key::Escape);
    EXPECT_EQ(State(engine, host), laid) << "restart " << restart;
    EXPECT_TRUE(host.sounds.empty()) << "the discarded charge must not go off";
  }
}

TEST_F(GameTest, LastPlayerAndEarthInReadingOrderCount) {
  PlayMap({"@.E", "..@", "E.."});
  EXPECT_EQ(PlayerCell(), (Cell{2, 1}));
  EXPECT_EQ(engine.EarthCol, 0);
  EXPECT_EQ(engine.EarthRow, 2);
  EXPECT_EQ(engine.Playfield(0, 0), CellPlayer);
  EXPECT_EQ(engine.Playfield(2, 0), CellEarth);

  // A map without player or earth keeps their positions from the level laid before.
  PlayMap({"...", ".*."});
  EXPECT_EQ(PlayerCell(), (Cell{2, 1}));
  EXPECT_EQ(engine.EarthCol, 0);
  EXPECT_EQ(engine.SunsLeft, 1);
}

// A map that cannot be laid, or a level that does not exist, is reported and changes
// nothing: the level on the playfield goes on as it was.
struct BadLevelCase {
  const char* name;
  std::string map;  // level 2 of the set
  int levelNoBefore;
  const char* errorStart;
};
void PrintTo(const BadLevelCase& c, std::ostream* os) {
  *os << c.name;
}

class BadLevelTest : public GameTest, public testing::WithParamInterface<BadLevelCase> {};

TEST_P(BadLevelTest, IsReportedAndChangesNothing) {
  const BadLevelCase& bad = GetParam();
  LevelCollection levels{Level({"@:*", "..E"}, {.charges = 1, .fields = 1}), Level({"@E"})};
  levels[1].Map = bad.map;
  Play(levels);
  Keys({Key::Right, Key::Space});
  const std::string before = State(engine, host);
  host.ClearRecord();

  engine.LevelNo = bad.levelNoBefore;
  engine.NextLevel();

  // A missing level is an error of the caller; a bad map gets the message of every loader.
  const bool badMap = bad.levelNoBefore == 1;
  ASSERT_EQ(host.messages.size() + host.errors.size(), 1u);
  ASSERT_EQ(badMap ? host.messages.size() : host.errors.size(), 1u);
  const std::string& text = badMap ? host.messages[0].Text : host.errors[0];
  EXPECT_EQ(text.rfind(bad.errorStart, 0), 0u) << text;
  if (badMap) {
    EXPECT_EQ(host.messages[0].Caption, "Fehler");
  }
  EXPECT_EQ(State(engine, host), before);
  EXPECT_TRUE(host.draws.empty());
  EXPECT_EQ(host.presents, 0);
  EXPECT_TRUE(host.panelOrder.empty());

  // The level on the playfield can still be restarted.
  host.ClearRecord();
  engine.FormKeyDown(Key::Escape);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(engine.LevelNo, 1);
  EXPECT_EQ(engine.Playfield(1, 0), CellStardust);
}

const std::string Good = MapFromRows({"@E"});

INSTANTIATE_TEST_SUITE_P(
    Maps, BadLevelTest,
    testing::Values(BadLevelCase{"TooShort", Good.substr(0, 239), 1,
                                 "Level 2 kann nicht gespielt werden. Die Karte "},
                    BadLevelCase{"Empty", "", 1, "Level 2 kann nicht gespielt werden. Die Karte "},
                    BadLevelCase{"NineIsNoCellKind", Good.substr(0, 239) + "9", 1,
                                 "Level 2 kann nicht gespielt werden. Die Karte "},
                    BadLevelCase{"LetterInFirstRow", "4x" + Good.substr(2), 1,
                                 "Level 2 kann nicht gespielt werden. Die Karte "},
                    BadLevelCase{"LevelBeyondTheSet", Good, 2, "Level 3 gibt es nicht."},
                    BadLevelCase{"LevelZero", Good, -1, "Level 0 gibt es nicht."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, LevelMissingFromOneArrayIsNotLaid) {
  PlayMap({"@E"});
  for (auto* drop : {+[](GameEngine& e) { e.LevelPasswords.pop_back(); },
                     +[](GameEngine& e) { e.LevelCharges.pop_back(); },
                     +[](GameEngine& e) { e.LevelFields.pop_back(); }}) {
    engine.SetLevelSet({Level({"@E"}), Level({".@E"})});
    drop(engine);
    host.ClearRecord();
    engine.LevelNo = 1;
    engine.NextLevel();
    EXPECT_EQ(host.errors, std::vector<std::string>{"Level 2 gibt es nicht."});
    EXPECT_EQ(engine.LevelNo, 1);
    EXPECT_EQ(PlayerCell(), (Cell{0, 0}));
  }
}

TEST_F(GameTest, BadFirstLevelLeavesTheWallsAndLevelZero) {
  engine.SetLevelSet({Level({"@E"})});
  engine.LevelMaps[0][5] = 'a';
  engine.LevelNo = 0;
  engine.NextLevel();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].Text.rfind("Level 1 kann nicht gespielt werden. ", 0), 0u);
  EXPECT_EQ(engine.LevelNo, 0);
  EXPECT_EQ(engine.Playfield(0, 0), CellWall);
}

}  // namespace
