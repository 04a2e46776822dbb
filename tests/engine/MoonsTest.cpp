// The fall timer's tick: falling and rolling moons, the energy field, hits, and what may
// happen during the tick's yields.
#include <algorithm>

#include "support/GameFixture.h"

using namespace quorbel;

namespace {

// The yield that comes right before cell (c, r) is tested: the scan runs from the bottom
// row up and from the right column to the left.
int YieldBefore(Cell cell) {
  // Cell (19, 11) is tested first and gives 0, (1, 0) gives 238 and (0, 0), the last one, gives
  // 239.
  return (PlayfieldRows - 1 - cell.r) * PlayfieldColumns + (PlayfieldColumns - 1 - cell.c);
}

// Column and row -1 lie outside the visible cells, so no moon is held.
constexpr Cell NoField{-1, -1};

struct TickCase {
  const char* name;
  Rows before;
  MapLayout layout;
  Cell field;  // the energy field in force
  int ticks;
  Rows after;
};
void PrintTo(const TickCase& c, std::ostream* os) {
  *os << c.name;
}

class TickTest : public GameTest, public testing::WithParamInterface<TickCase> {};

TEST_P(TickTest, MovesMoonsOneCellPerTick) {
  const TickCase& tick = GetParam();
  PlayMap(tick.before, {.layout = tick.layout});
  // The field is set directly instead of being raised by a key, so the maps need no player, and
  // the field can even share a cell with a moon.
  engine.FieldCol = tick.field.c;
  engine.FieldRow = tick.field.r;
  Ticks(tick.ticks);
  EXPECT_EQ(Show(engine.Playfield), Expected(tick.after, tick.layout));
  EXPECT_TRUE(BorderIntact(engine.Playfield));
  EXPECT_TRUE(host.messages.empty());
  ExpectScreenShowsPlayfield();
}

// Free cells everywhere else: a moon in this corner is stopped by the border itself and not by
// filled-in walls.
const MapLayout OpenCorner{.anchor = Anchor::BottomRight, .fill = '.'};

// The order of the scan decides several cases. In CellFreedEarlierInTheTickIsUsed the moon at (1,
// 1) falls first, and the one at (0, 0), scanned later, rolls into the cell it left. In
// RightMoonTakesTheCellFirst both moons want (1, 1), and the right one is scanned first. A stack
// moves as a block because the lower moon has made room before the upper one is tested. In
// MoonFallsOntoFieldAndRollsOff the first tick drops the moon to (0, 1) and the second rolls it to
// (1, 2), since the field does not hold what lies above it.
INSTANTIATE_TEST_SUITE_P(
    Moons, TickTest,
    testing::Values(
        TickCase{"BottomRowStays", {"o"}, OpenCorner, NoField, 3, {"o"}},
        TickCase{
            "ColumnNineteenDoesNotRollRight", {"#o", "##"}, OpenCorner, NoField, 3, {"#o", "##"}},
        TickCase{"ColumnZeroRollsRight", {"o.", "#."}, {}, NoField, 1, {"..", "#o"}},
        TickCase{"FallsOneCell", {"o", ".", "."}, {}, NoField, 1, {".", "o", "."}},
        TickCase{"FallsUntilItRests", {"o", ".", "."}, {}, NoField, 5, {".", ".", "o"}},
        TickCase{"StackFallsAsBlock", {"o", "o", ".", "."}, {}, NoField, 1, {".", "o", "o", "."}},
        TickCase{"StackLandsAsBlock", {"o", "o", ".", "."}, {}, NoField, 2, {".", ".", "o", "o"}},
        TickCase{"BothCornersFreeRollsLeft", {".o.", ".#."}, {}, NoField, 1, {"...", "o#."}},
        TickCase{"RollsOffStardust", {"o.", ":."}, {}, NoField, 1, {"..", ":o"}},
        TickCase{"RollsOffSun", {"o.", "*."}, {}, NoField, 1, {"..", "*o"}},
        TickCase{"RollsOffEarth", {"o.", "E."}, {}, NoField, 1, {"..", "Eo"}},
        TickCase{"RollsOffCharge", {"o.", "x."}, {}, NoField, 1, {"..", "xo"}},
        TickCase{"RollsOffFieldCell", {"o.", "|."}, {}, NoField, 1, {"..", "|o"}},
        TickCase{"RollsOffMoon", {"o.", "o."}, {}, NoField, 1, {"..", "oo"}},
        TickCase{"RestsOnPlayer", {"o.", "@."}, {}, NoField, 3, {"o.", "@."}},
        TickCase{"RollNeedsTheCellBesideFree", {"o:", "#."}, {}, NoField, 2, {"o:", "#."}},
        TickCase{"RollNeedsTheCellBelowThatFree", {"o.", "#:"}, {}, NoField, 2, {"o.", "#:"}},
        TickCase{"CellFreedEarlierInTheTickIsUsed",
                 {"o.", "#o", "#."},
                 {},
                 NoField,
                 1,
                 {"..", "#o", "#o"}},
        TickCase{"RightMoonTakesTheCellFirst", {"o.o", "#.#"}, {}, NoField, 1, {"o..", "#o#"}},
        TickCase{"FieldHoldsItsOwnRow", {"o", "."}, {}, {0, 0}, 2, {"o", "."}},
        TickCase{"FieldHoldsTheRowsBelow",
                 {"o.", "|.", "o#", ".#", "o#", ".#"},
                 {},
                 {0, 1},
                 2,
                 {"..", "|o", "o#", ".#", "o#", ".#"}},
        TickCase{
            "MoonFallsOntoFieldAndRollsOff", {"o#", "..", "|."}, {}, {0, 2}, 2, {".#", "..", "|o"}},
        TickCase{"RolledUnderFieldStays",
                 {"#.", "o.", "#.", "#.", "##"},
                 {},
                 {1, 0},
                 4,
                 {"#.", "..", "#o", "#.", "##"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, TickAtRestPresentsAndLeavesTheTimerOff) {
  // The moon cannot move: a wall is below it and the player beside it, so it has no cell to roll
  // through.
  PlayMap({"o@", "#E"});
  host.ClearRecord();
  engine.Steinefallen();
  // The tick yields once for each of the 240 visible cells, whether or not a moon lies there.
  EXPECT_EQ(host.yields, 240);
  EXPECT_EQ(host.presents, 1);
  // The tick switches the timer off at its start, and as no moon moved it does not switch it on
  // again.
  EXPECT_EQ(host.timerSwitches, std::vector<bool>{false});
  EXPECT_FALSE(engine.Timer1());
  EXPECT_FALSE(engine.MoonMoved);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_TRUE(host.draws.empty());
}

TEST_F(GameTest, TickThatMovedEndsWithSoundPresentAndTimer) {
  PlayMap({"o", ".", "."});
  host.ClearRecord();
  engine.Steinefallen();
  EXPECT_TRUE(engine.MoonMoved);
  // Off while the tick scans, then on again at its end because a moon moved and may move further.
  EXPECT_EQ(host.timerSwitches, (std::vector<bool>{false, true}));
  EXPECT_EQ(host.sounds, std::vector<SoundId>{SoundId::Moon});
  EXPECT_EQ(engine.SoundPriority, 2);
  EXPECT_EQ(host.presents, 1);
  EXPECT_EQ(host.log.back(), "present");
  // Only the two cells concerned are drawn.
  EXPECT_EQ(host.draws,
            (std::vector<RecordingHost::Draw>{{RecordingHost::Draw::Black, CellEmpty, 0, 0},
                                              {RecordingHost::Draw::Tile, CellMoon, 0, 32}}));
}

const Message Autsch{"Autsch", "Level nicht geschafft."};

struct HitCase {
  const char* name;
  Rows rows;
  LevelSetup setup;
  std::vector<std::uint16_t> keys;
  int ticks;
  bool hit;
  Cell player;  // where the hit picture is drawn
};
void PrintTo(const HitCase& c, std::ostream* os) {
  *os << c.name;
}

class HitTest : public GameTest, public testing::WithParamInterface<HitCase> {};

// A hit needs a moon that arrives in the cell right above the player during the tick. StraightFall
// moves it from (0, 0) to (0, 1) over the player at (0, 2); DiagonalRoll brings it to (1, 1) over
// the player at (1, 2).
TEST_P(HitTest, MoonArrivingAbovePlayer) {
  const HitCase& hit = GetParam();
  PlayMap(hit.rows, hit.setup);
  for (const auto key : hit.keys) engine.FormKeyDown(key);
  // Cleared after the keys, so that the checks see what the ticks did and not the laying or the
  // steps.
  host.ClearRecord();
  Ticks(hit.ticks);

  const bool hitSound = std::ranges::count(host.sounds, SoundId::Hit) > 0;
  EXPECT_EQ(hitSound, hit.hit);
  if (!hit.hit) {
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.outcomes.empty());
    return;
  }
  EXPECT_EQ(host.outcomes, std::vector<Outcome>{Outcome::HitByMoon});
  EXPECT_EQ(host.messages, std::vector<Message>{Autsch});
  // The log gives pixels, 32 to a cell: a player at (1, 2) is drawn as "tile 9 32 64".
  const std::string picture =
      "tile 9 " + std::to_string(32 * hit.player.c) + " " + std::to_string(32 * hit.player.r);
  const std::string outcome = "outcome " + std::to_string(static_cast<int>(Outcome::HitByMoon));
  const std::vector<std::string> sequence{picture, "present", "sound 1", outcome, "message Autsch"};
  // The entries must follow one another directly: the hit picture has to be presented before the
  // sound, the outcome and the message.
  EXPECT_TRUE(std::ranges::search(host.log, sequence).begin() != host.log.end());
  // The level starts again; the hitting moon was the last cell of the scan.
  EXPECT_EQ(engine.LevelNo, 1);
  EXPECT_EQ(Show(engine.Playfield), Expected(hit.rows, hit.setup.layout));
  EXPECT_TRUE(engine.Timer1());
}

// A moon that already rests on the player does not hit him, but one that follows him down does, as
// in PlayerStepsDownUnderMoon. He is also spared while he stands on the earth, a charge or the
// field. In PlayerOnEarth the sun left over keeps his step from winning the level. In
// PlayerUnderField the moon rolls to (1, 2), right above the player at (1, 3), but the field at
// (1, 0) covers that column.
INSTANTIATE_TEST_SUITE_P(
    Moons, HitTest,
    testing::Values(
        HitCase{"StraightFall", {"o", ".", "@", "E"}, {}, {}, 1, true, {0, 2}},
        HitCase{"DiagonalRoll", {"o.", "#.", "#@", "#E"}, {}, {}, 1, true, {1, 2}},
        HitCase{
            "PlayerStepsDownUnderMoon", {"o.", "@.", "..", "E."}, {}, {Key::Down}, 1, true, {0, 2}},
        HitCase{"MoonRestingOnPlayer", {"o", "@", "E"}, {}, {}, 3, false, {}},
        HitCase{"PlayerStepsAside", {"o.", "@.", "E."}, {}, {Key::Right}, 3, false, {}},
        HitCase{"PlayerOnEarth", {"o.*", "...", "E@."}, {}, {Key::Left}, 3, false, {}},
        HitCase{
            "PlayerOnCharge", {"o.*", "...", "@E."}, {.charges = 1}, {Key::Space}, 3, false, {}},
        HitCase{"PlayerOnField", {"o.*", "...", "@E."}, {.fields = 1}, {Key::Return}, 3, false, {}},
        HitCase{"PlayerUnderField",
                {"#@#", "o.#", "#.#", "#.#", "#E#"},
                {.fields = 1},
                {Key::Return, Key::Down, Key::Down, Key::Down},
                3,
                false,
                {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, HitRestartsAndTheScanGoesOnOverTheFreshLevel) {
  PlayMap({"o.o", "...", "#.@", "..E"});
  // The callback looks at the engine from inside the hit, between the moon's move and the restart.
  host.onMessage = [&](const Message&) {
    // The hit is on screen and the level not yet restarted while the box is open.
    EXPECT_EQ(host.Screen(2, 2), PictureHitPlayer);
    // The moon has already moved from (2, 0) to (2, 1), the cell above the player.
    EXPECT_EQ(engine.Playfield(2, 1), CellMoon);
    EXPECT_FALSE(host.timerOn);
  };
  host.ClearRecord();
  engine.Steinefallen();
  ASSERT_EQ(host.messages, std::vector<Message>{Autsch});
  // The moon at column 0 is scanned after the hit: on the fresh level it falls at once.
  EXPECT_EQ(Show(engine.Playfield), Expected({"..o", "o..", "#.@", "..E"}));
  EXPECT_EQ(host.sounds, (std::vector<SoundId>{SoundId::Hit, SoundId::Moon}));
  // The restart in the middle of the scan adds no timer switch of its own.
  EXPECT_EQ(host.timerSwitches, (std::vector<bool>{false, true}));
  ExpectScreenShowsPlayfield();
}

// A key press handled in a yield changes the playfield for the rest of the scan.
TEST_F(GameTest, KeyPressInTheMiddleOfATick) {
  struct Case {
    Cell before;  // the key press arrives in the yield before this cell is tested
    bool fallsNow;
  };
  // The moon at (1, 0) rests on the player until he steps left. If the key arrives before that
  // cell is tested, the moon falls in this tick. One yield later the cell has been passed, and the
  // moon waits for the next tick.
  for (const auto [before, fallsNow] : {Case{{1, 0}, true}, Case{{0, 0}, false}}) {
    PlayMap({".o", ".@", ".E"});
    // Emptied in each round, so that the yield count below covers one tick.
    host.ClearRecord();
    host.AtYield(YieldBefore(before), [&] { engine.FormKeyDown(Key::Left); });
    engine.Steinefallen();
    const Rows moved{"..", "@o", ".E"};
    const Rows waiting{".o", "@.", ".E"};
    EXPECT_EQ(Show(engine.Playfield), Expected(fallsNow ? moved : waiting));
    EXPECT_EQ(engine.MoonMoved, fallsNow);
    EXPECT_TRUE(engine.Timer1()) << "the key press switched the timer on";
    EXPECT_EQ(host.yields, 240);
    // In the first case the moon now rests on the earth with the player to its left and a wall to
    // its right, so a second tick leads to the same picture in both cases.
    engine.Steinefallen();
    EXPECT_EQ(Show(engine.Playfield), Expected(moved));
    EXPECT_TRUE(host.messages.empty());
  }
}

// A yield can let another tick start while one is still scanning. The inner call must move no
// moon, yield nothing, present nothing and leave the timer alone; otherwise the moon would fall
// more than one cell or the counts below would grow.
TEST_F(GameTest, TickStartedDuringATickReturnsAtOnce) {
  PlayMap({"o", ".", ".", "."});
  host.ClearRecord();
  host.AtYield(0, [&] { engine.Steinefallen(); });
  host.AtYield(120, [&] { engine.Steinefallen(); });
  engine.Steinefallen();
  EXPECT_EQ(Show(engine.Playfield), Expected({".", "o", ".", "."}));
  EXPECT_EQ(host.yields, 240);
  EXPECT_EQ(host.presents, 1);
  EXPECT_EQ(host.timerSwitches, (std::vector<bool>{false, true}));
}

// A replay that waits for the moons asks MoonsAtRest, also from inside a tick's yields, where
// the timer is off while the tick scans.
TEST_F(GameTest, TheMoonsAreAtRestOnlyWhenNoTickRunsOrIsDue) {
  PlayMap({"o", ".", "."});
  EXPECT_TRUE(engine.MoonsAtRest());
  // Starts as true, so the check below also fails if the callback does not run.
  bool atRestInTick = true;
  host.AtYield(0, [&] { atRestInTick = engine.MoonsAtRest(); });
  engine.Steinefallen();
  EXPECT_FALSE(atRestInTick);
  EXPECT_FALSE(engine.MoonsAtRest()) << "the moon moved, so the next tick is due";
  // One tick takes the moon to its resting place at (0, 2). The other finds nothing to move and
  // leaves the timer off.
  Ticks(2);
  EXPECT_TRUE(engine.MoonsAtRest());
}

// The timer switched on by a key press in a yield stays on, though the tick itself moved
// nothing, so the next tick still comes.
TEST_F(GameTest, TimerSwitchedOnInsideATickStaysOn) {
  PlayMap({"@E"});
  host.ClearRecord();
  // The key moves nobody but switches the timer on, after the tick had switched it off at its
  // start.
  host.AtYield(5, [&] { engine.FormKeyDown('A'); });
  // A tick tried after the key press must return without switching the timer off again.
  host.AtYield(10, [&] { engine.Steinefallen(); });
  engine.Steinefallen();
  EXPECT_FALSE(engine.MoonMoved);
  EXPECT_TRUE(engine.Timer1());
  EXPECT_TRUE(host.timerOn);
  // This tick has no key press in its yields and moves nothing, so the timer stays off.
  engine.Steinefallen();
  EXPECT_FALSE(engine.Timer1());
}

TEST_F(GameTest, TicksDuringTheWinMessageLeaveTheNextLevelIntact) {
  // Level 1 has no suns, so the step onto the earth wins at once. In both levels a moon hangs over
  // a free cell, so a tick that reached the second level would show as a fallen moon.
  Play({Level({"@E", "o.", ".."}), Level({"@E", ":o", ".."}, {.password = "Zwei"})});
  host.onMessage = [&](const Message& message) {
    // Two ticks run while the win message is open, as a timer could fire behind the box.
    if (message.Text == "Level geschafft!") Ticks(2);
  };
  engine.FormKeyDown(Key::Right);
  EXPECT_EQ(engine.LevelNo, 2);
  EXPECT_EQ(Show(engine.Playfield), Expected({"@E", ":o", ".."}));
  EXPECT_EQ(host.panels[3], "Level 2, Passwort: Zwei");
}

}  // namespace
