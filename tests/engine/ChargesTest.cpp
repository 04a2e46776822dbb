// Charges: when the placed charge goes off, what the blast clears, and the lost attempt when
// it destroys a sun or the earth.
#include <algorithm>

#include "support/GameFixture.h"

using namespace quorbel;

namespace {

int Blasts(const RecordingHost& host) {
  return static_cast<int>(std::ranges::count(host.sounds, SoundId::Blast));
}

// One path of key presses away from, or around, a charge that has just been placed.
struct FiringCase {
  const char* name;
  std::vector<std::uint16_t> keys;  // after placing the charge
  bool fires;
};
void PrintTo(const FiringCase& c, std::ostream* os) {
  *os << c.name;
}

// GameTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class FiringTest : public GameTest, public testing::WithParamInterface<FiringCase> {};

// The charge goes off at the key press after which the player stands two or more columns or
// rows away from it.
TEST_P(FiringTest, GoesOffOutsideTheThreeByThreeArea) {
  // The empty rows are filled with free cells, so the player starts at (5, 5) with room on every
  // side and no step of the cases is blocked.
  PlayMap({"E", "", "", "", "", ".....@"}, {.charges = 2, .layout = {.fill = '.'}});
  engine.FormKeyDown(Key::Space);
  for (const auto key : GetParam().keys) engine.FormKeyDown(key);

  EXPECT_EQ(Blasts(host), GetParam().fires ? 1 : 0);
  EXPECT_TRUE(host.messages.empty());
  if (GetParam().fires) {
    // A column and row of -1 mean that no charge is waiting; the blast also clears the cell the
    // charge lay on.
    EXPECT_EQ(engine.ChargeCol, -1);
    EXPECT_EQ(engine.ChargeRow, -1);
    EXPECT_EQ(engine.SoundPriority, 7);
    EXPECT_EQ(engine.Playfield(5, 5), CellEmpty);
  } else {
    // The extra parentheses keep the preprocessor from splitting the braced Cell at its comma.
    EXPECT_EQ((Cell{engine.ChargeCol, engine.ChargeRow}), (Cell{5, 5}));
    EXPECT_EQ(engine.Playfield(5, 5), CellCharge);
  }
  // A charge is used up when it is placed, not when it goes off, so one of the two is left in both
  // branches.
  EXPECT_EQ(engine.ChargesLeft, 1);
}

// The paths start at the charge at (5, 5). Diagonal ends at (6, 6), one column and one row away,
// and the charge waits; TwoColumnsOneRow ends at (3, 6), and two columns are enough.
// OtherKeysInsideTheArea presses Space again while the charge waits, which neither moves it nor
// uses up the second one. OnlyOnce crosses the limit a second time after the blast, which must not
// sound again.
INSTANTIATE_TEST_SUITE_P(
    Paths, FiringTest,
    testing::Values(FiringCase{"StayOnIt", {Key::A, Key::Return}, false},
                    FiringCase{"OneStep", {Key::Right}, false},
                    FiringCase{"Diagonal", {Key::Right, Key::Down}, false},
                    FiringCase{"OtherKeysInsideTheArea", {Key::Left, Key::A, Key::Space}, false},
                    FiringCase{"TwoColumns", {Key::Right, Key::Right}, true},
                    FiringCase{"TwoRows", {Key::Up, Key::Up}, true},
                    FiringCase{"TwoColumnsOneRow", {Key::Down, Key::Left, Key::Left}, true},
                    FiringCase{"OnlyOnce", {Key::Left, Key::Left, Key::Right, Key::Left}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, CornerBlastClearsOnlyVisibleCells) {
  // With the charge at (0, 0), only four cells of its three by three area are visible: the moon
  // and the wall in row 1 go, while the border at column -1 and row -1 has to stay.
  PlayMap({"@..", "o#:", "::E"}, {.charges = 2});
  Keys({Key::Space, Key::Right, Key::Right});
  EXPECT_EQ(Blasts(host), 1);
  EXPECT_EQ(Show(engine.Playfield), Expected({"..@", "..:", "::E"}));
  EXPECT_TRUE(BorderIntact(engine.Playfield));
  EXPECT_TRUE(host.messages.empty());
  // A new charge can be placed once the first has gone off.
  Keys({Key::Space});
  EXPECT_EQ((Cell{engine.ChargeCol, engine.ChargeRow}), (Cell{2, 0}));
  EXPECT_EQ(engine.ChargesLeft, 0);
}

TEST_F(GameTest, BottomEdgeBlastLeavesTheBorder) {
  // The fixture's corner lies at (15, 9), so the charge is placed at (17, 11) in the last row. The
  // blast clears columns 16 to 18 of rows 10 and 11 and must leave row 12, which is border.
  PlayMap({"E::::", ":::::", "::@::"}, {.charges = 1, .layout = {.anchor = Anchor::BottomRight}});
  Keys({Key::Space, Key::Left, Key::Left});
  EXPECT_EQ(Blasts(host), 1);
  EXPECT_EQ(Show(engine.Playfield),
            Expected({"E::::", ":...:", "@...:"}, {.anchor = Anchor::BottomRight}));
  EXPECT_TRUE(BorderIntact(engine.Playfield));
  EXPECT_TRUE(host.messages.empty());
}

// Without an earth, EarthCol is -1 from the start; a blast of free cells destroys nothing.
TEST_F(GameTest, BlastInALevelWithoutAnEarthLosesNothing) {
  // The charge lies in the corner so that its area reaches column -1, the very value EarthCol has
  // without an earth. The sun at (2, 2) is outside the area.
  PlayMap({"@..", "...", "..*"}, {.charges = 1, .layout = {.fill = '.'}});
  ASSERT_EQ(engine.EarthCol, -1);
  Keys({Key::Space, Key::Right, Key::Right});
  EXPECT_EQ(Blasts(host), 1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ((Cell{engine.PlayerX / TileSize, engine.PlayerY / TileSize}), (Cell{2, 0}));
  EXPECT_EQ(engine.ChargesLeft, 0);
}

TEST_F(GameTest, BlastClearsEveryKindAndMoonsAboveFallAfterwards) {
  // The area around the charge at (2, 2) holds walls, moons, stardust, an energy field cell and a
  // free cell. The two moons in the top row lie just above it.
  PlayMap({".o.o.", ".#o:.", ".:@#.", ".o.|.", "..:.E"}, {.charges = 1, .layout = {.fill = '.'}});
  Keys({Key::Space, Key::Down, Key::Down});
  EXPECT_EQ(Show(engine.Playfield),
            Expected({".o.o.", ".....", ".....", ".....", "..@.E"}, {.fill = '.'}));
  ExpectScreenShowsPlayfield();
  // The blast itself moves no moon: the two above hang over free cells until the next tick, for
  // which the timer is already on.
  EXPECT_TRUE(engine.Timer1());
  Ticks(1);
  EXPECT_EQ(Show(engine.Playfield),
            Expected({".....", ".o.o.", ".....", ".....", "..@.E"}, {.fill = '.'}));
}

TEST_F(GameTest, BlastOnTheFieldKeepsItsProtection) {
  PlayMap({".....", ".@...", ".....", ".o...", ".....", "....E"},
          {.charges = 1, .fields = 1, .layout = {.fill = '.'}});
  // The field is raised at (1, 1) and the charge placed beside it at (2, 1); the last step reaches
  // (4, 1), two columns away, so the field's cell lies inside the blast.
  Keys({Key::Return, Key::Right, Key::Space, Key::Right, Key::Right});
  ASSERT_EQ(Blasts(host), 1);
  EXPECT_EQ(engine.Playfield(1, 1), CellEmpty);
  EXPECT_EQ((Cell{engine.FieldCol, engine.FieldRow}), (Cell{1, 1}));
  Ticks(3);
  EXPECT_EQ(engine.Playfield(1, 3), CellMoon) << "still held up by the field";
  Keys({Key::A});
  EXPECT_EQ(host.Screen(1, 1), CellEnergyField);
}

// Blowing up a sun or the earth loses the attempt: the hit player, the outcome and the
// message, the same level again; the key press then finishes on the fresh level.
struct BlastCase {
  const char* name;
  Rows rows;
  Outcome outcome;  // a blast that clears both tells the sun
};

class LostByBlastTest : public GameTest, public testing::WithParamInterface<BlastCase> {};

TEST_P(LostByBlastTest, RestartsTheLevel) {
  const Rows& rows = GetParam().rows;
  PlayMap(rows, {.charges = 1});
  // The snapshot of the fresh level is what the restart has to reproduce, counters and panels
  // included.
  const std::string laid = State(engine, host);
  const int suns = engine.SunsLeft;
  // The callback runs while the message is being shown, so it sees the lost level before it is
  // laid again.
  host.onMessage = [&](const Message&) {
    EXPECT_EQ(engine.SunsLeft, suns) << "the blast does not count suns down";
    EXPECT_EQ(engine.ChargeCol, -1);
    EXPECT_EQ(host.Screen(1, 3), PictureHitPlayer);
  };
  // The first step down stays inside the area. The record is cleared after it, so that what
  // follows belongs to the second step, which sets off the charge.
  Keys({Key::Space, Key::Down});
  host.ClearRecord();
  Keys({Key::Down});

  EXPECT_EQ(host.outcomes, std::vector<Outcome>{GetParam().outcome});
  EXPECT_EQ(host.messages, (std::vector<Message>{{"Autsch", "Level nicht geschafft."}}));
  const std::vector<std::string> sequence{
      "sound 4", "tile 9 32 96", "present",
      "outcome " + std::to_string(static_cast<int>(GetParam().outcome)), "message Autsch"};
  // The search wants the entries next to one another, in this order. Picture 9 at pixel 32, 96 is
  // cell (1, 3), where the player stands at the blast.
  EXPECT_TRUE(std::ranges::search(host.log, sequence).begin() != host.log.end());
  EXPECT_EQ(host.sounds, std::vector<SoundId>{SoundId::Blast}) << "no hit sound";
  EXPECT_EQ(State(engine, host), laid);
  EXPECT_EQ(host.Screen(1, 1), CellPlayer) << "the player drawn at his start";
  EXPECT_TRUE(engine.Timer1());
}

// In Sun and Earth the other of the two lies in row 4, out of reach of the blast around (1, 1),
// which ends at row 2.
INSTANTIATE_TEST_SUITE_P(
    Blasts, LostByBlastTest,
    testing::Values(BlastCase{"Sun", {"*..", ".@.", "...", "...", "E.."}, Outcome::SunDestroyed},
                    BlastCase{
                        "Earth", {"E..", ".@.", "...", "...", "*.."}, Outcome::EarthDestroyed},
                    BlastCase{"Both", {"E*.", ".@.", "...", "...", "*.."}, Outcome::SunDestroyed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
