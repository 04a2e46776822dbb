// The player's key presses: steps, pushes, charges, energy fields and the goal.
#include <algorithm>

#include "support/GameFixture.h"

using namespace quorbel;

namespace {

// One row of the step table. Both pictures are laid with the same layout, and the step is checked
// apart from them because a kept kind hides the player: after OntoEarthKeepsIt the picture is ".E"
// without any '@', so only the move {1, 0} tells where he stands.
struct StepCase {
  const char* name;
  Rows before;
  MapLayout layout;
  std::uint16_t key;
  Rows after;
  Cell move;  // where the player goes, relative to his cell
  int sunsCollected;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class StepTest : public GameTest, public testing::WithParamInterface<StepCase> {};

// Lays the picture, presses a single key and compares playfield, position, sun count and screen.
// Position and suns are read before the key, so a case states differences and need not know
// absolute values.
TEST_P(StepTest, ChangesCellsAndPosition) {
  const StepCase& step = GetParam();
  PlayMap(step.before, {.layout = step.layout});
  const Cell start = PlayerCell();
  const int suns = engine.SunsLeft;
  // Drops what laying the level recorded, so that the counts of presents and timer switches below
  // belong to the key press alone.
  host.ClearRecord();

  engine.FormKeyDown(step.key);

  EXPECT_EQ(Show(engine.Playfield), Expected(step.after, step.layout));
  // Relative, because a picture anchored at the bottom right starts at a column and row that
  // depend on its size.
  EXPECT_EQ(PlayerCell(), (Cell{start.c + step.move.c, start.r + step.move.r}));
  EXPECT_EQ(engine.SunsLeft, suns - step.sunsCollected);
  EXPECT_EQ(host.panels[0], GameEngine::CountPanel(suns - step.sunsCollected));
  EXPECT_TRUE(BorderIntact(engine.Playfield));
  // The common steps run whether or not the player moved.
  EXPECT_EQ(host.presents, 1);
  // Exactly one switch, and it is on: a blocked step must start the timer too and must not switch
  // it off again.
  EXPECT_EQ(host.timerSwitches, std::vector<bool>{true});
  ExpectScreenShowsPlayfield();
}

// The last column of the picture falls on column 19 and its last row on row 11, so in "..@o" the
// player stands in column 18 and the moon in column 19.
const MapLayout Corner{.anchor = Anchor::BottomRight};

// The four edge cases fill the rest of the playfield with free cells, so that nothing but the edge
// can stop the step. A push needs a free cell behind the moon: from column 2 the moon goes from 1
// to 0, while from column 1 it would have to go to -1, and from column 18 to 20, both outside the
// playfield.
INSTANTIATE_TEST_SUITE_P(
    Keys, StepTest,
    testing::Values(
        StepCase{"RightIntoStardust", {"@:E"}, {}, Key::Right, {".@E"}, {1, 0}, 0},
        StepCase{"DownIntoFreeCell", {"@E", ".."}, {}, Key::Down, {".E", "@."}, {0, 1}, 0},
        StepCase{"LeftOntoSun", {"E*@"}, {}, Key::Left, {"E@."}, {-1, 0}, 1},
        StepCase{"UpOntoSun", {"E*", ".@"}, {}, Key::Up, {"E@", ".."}, {0, -1}, 1},
        StepCase{"OntoEarthKeepsIt", {"@E"}, {}, Key::Right, {".E"}, {1, 0}, 0},
        StepCase{"OntoChargeKeepsIt", {"@xE"}, {}, Key::Right, {".xE"}, {1, 0}, 0},
        StepCase{"OntoFieldKeepsIt", {"@|E"}, {}, Key::Right, {".|E"}, {1, 0}, 0},
        StepCase{"BlockedByWall", {"@#E"}, {}, Key::Right, {"@#E"}, {0, 0}, 0},
        StepCase{"NotIntoPlayerCell", {"@@E"}, {}, Key::Left, {"@@E"}, {0, 0}, 0},
        StepCase{"MoonNotPushedUp", {".E", "o.", "@."}, {}, Key::Up, {".E", "o.", "@."}, {0, 0}, 0},
        StepCase{"UpInRowZero", {"@E", ".."}, {.fill = '.'}, Key::Up, {"@E", ".."}, {0, 0}, 0},
        StepCase{"LeftInColumnZero", {"@E"}, {.fill = '.'}, Key::Left, {"@E"}, {0, 0}, 0},
        StepCase{"DownInRowEleven",
                 {"E.", ".@"},
                 {.anchor = Anchor::BottomRight, .fill = '.'},
                 Key::Down,
                 {"E.", ".@"},
                 {0, 0},
                 0},
        StepCase{"RightInColumnNineteen",
                 {"E.", ".@"},
                 {.anchor = Anchor::BottomRight, .fill = '.'},
                 Key::Right,
                 {"E.", ".@"},
                 {0, 0},
                 0},
        StepCase{"PushRight", {"@o.E"}, {}, Key::Right, {".@oE"}, {1, 0}, 0},
        StepCase{"PushedMoonFallsOnlyAtTheTick",
                 {"@o.E", "##.#"},
                 {},
                 Key::Right,
                 {".@oE", "##.#"},
                 {1, 0},
                 0},
        StepCase{"PushLeft", {"E.o@"}, {}, Key::Left, {"Eo@."}, {-1, 0}, 0},
        StepCase{"PushBlockedBySecondMoon", {"@oo.E"}, {}, Key::Right, {"@oo.E"}, {0, 0}, 0},
        StepCase{"PushBlockedByStardust", {"E:o@"}, {}, Key::Left, {"E:o@"}, {0, 0}, 0},
        StepCase{"NoPushFromColumnEighteen",
                 {"E..", "..@o"},
                 Corner,
                 Key::Right,
                 {"E..", "..@o"},
                 {0, 0},
                 0},
        StepCase{"NoPushFromColumnOne", {"o@E"}, {}, Key::Left, {"o@E"}, {0, 0}, 0},
        StepCase{"PushFromColumnTwo", {".o@E"}, {}, Key::Left, {"o@.E"}, {-1, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The first step goes onto the earth in column 1, the second pushes the moon from column 2 to 3.
// The player's old cell must then show the earth and not become free. The sun in column 4 keeps
// the first step from winning the level.
TEST_F(GameTest, PushFromKeptKindLeavesTheKind) {
  PlayMap({"@Eo.*"});
  Keys({Key::Right, Key::Right});
  EXPECT_EQ(Show(engine.Playfield), Expected({".E@o*"}));
  EXPECT_EQ(PlayerCell(), (Cell{2, 0}));
  EXPECT_EQ(host.Screen(3, 0), CellMoon);
}

// The facing follows the key, also when the step was blocked.
TEST_F(GameTest, PlayerIsDrawnFacingTheKey) {
  struct Facing {
    std::uint16_t key;
    RecordingHost::Draw draw;
  };
  // Walls and the upper edge close the player in, so he stays in column 1, row 0 and each draw is
  // expected at x = 32, y = 0.
  PlayMap({"#@#", "E#."}, {.layout = {.fill = '#'}});
  for (const auto& [key, draw] :
       {Facing{Key::Right, {RecordingHost::Draw::SideView, SideViewRight, 32, 0}},
        Facing{Key::Left, {RecordingHost::Draw::SideView, SideViewLeft, 32, 0}},
        Facing{Key::Up, {RecordingHost::Draw::Tile, CellPlayer, 32, 0}},
        Facing{Key::A, {RecordingHost::Draw::Tile, CellPlayer, 32, 0}}}) {
    host.ClearRecord();
    engine.FormKeyDown(key);
    // An assertion that ends the test, since back() and front() on an empty vector are undefined.
    ASSERT_FALSE(host.draws.empty());
    EXPECT_EQ(host.draws.back(), draw) << "key " << key;
    // The cell is blacked first and the player drawn last, even when he has not moved; otherwise
    // parts of the former view could stay visible.
    EXPECT_EQ(host.draws.front(),
              (RecordingHost::Draw{RecordingHost::Draw::Black, CellEmpty, 32, 0}));
  }
}

TEST_F(GameTest, EarthIsDrawnAgainWhenThePlayerLeavesIt) {
  // The sun in column 2 is needed: without it the step onto the earth would win at once.
  PlayMap({"@E*"});
  Keys({Key::Right});
  EXPECT_TRUE(host.messages.empty()) << "suns are left";
  // Screen and playfield differ here: the player's side view covers the earth, while the cell
  // itself still holds the earth.
  EXPECT_EQ(host.Screen(1, 0), RecordingHost::ScreenSideRight);
  Keys({Key::Right});
  EXPECT_EQ(host.Screen(1, 0), CellEarth);
  EXPECT_EQ(engine.Playfield(1, 0), CellEarth);
}

TEST_F(GameTest, ChargeIsPlacedOnceAndDrawnWhenLeft) {
  PlayMap({"@..E"}, {.charges = 2});
  Keys({Key::Space});
  EXPECT_EQ(engine.Playfield(0, 0), CellCharge);
  EXPECT_EQ(engine.ChargesLeft, 1);
  EXPECT_EQ(host.panels[1], "        1");
  // The position is kept beside the cell's kind; -1 stands for no charge placed.
  EXPECT_EQ((Cell{engine.ChargeCol, engine.ChargeRow}), (Cell{0, 0}));
  EXPECT_TRUE(host.sounds.empty());

  Keys({Key::Right, Key::Space});  // the first charge still waits
  EXPECT_EQ(engine.ChargesLeft, 1);
  // The second Space changes neither the counter nor the cell, because one charge at a time can
  // wait.
  EXPECT_EQ(engine.Playfield(1, 0), CellPlayer);
  EXPECT_EQ(engine.Playfield(0, 0), CellCharge);
  EXPECT_EQ(host.Screen(0, 0), CellCharge);
}

TEST_F(GameTest, SpaceWithoutChargesDoesNothing) {
  PlayMap({"@E"});
  Keys({Key::Space});
  EXPECT_EQ(engine.Playfield(0, 0), CellPlayer);
  EXPECT_EQ(engine.ChargeCol, -1);
  EXPECT_EQ(engine.ChargesLeft, 0);
}

// The goal is tested by the earth's stored position and not by the cell's kind. The player leaves
// the charge downwards, goes round by (2, 1), takes the sun at (2, 0) and steps left onto (1, 0),
// which wins although that cell now holds a charge.
TEST_F(GameTest, ChargeOnTheEarthReplacesItsKindButNotTheGoal) {
  PlayMap({"@E*", "..."}, {.charges = 1});
  Keys({Key::Right, Key::Space, Key::Down});
  EXPECT_EQ(engine.Playfield(1, 0), CellCharge);
  EXPECT_EQ(host.Screen(1, 0), CellEarth) << "the earth is drawn from its position last";
  Keys({Key::Right, Key::Up, Key::Left});
  EXPECT_EQ(engine.ChargeCol, 1) << "never two cells away";
  EXPECT_EQ(host.outcomes, std::vector<Outcome>{Outcome::LastLevelWon})
      << "all suns collected: back on the earth's cell wins";
}

// Energy fields: each Return moves the one field to the player while fields are left; the
// first Return after the last one switches it off.
TEST_F(GameTest, ReturnRaisesAndMovesTheField) {
  PlayMap({"@.:E"}, {.fields = 2});
  Keys({Key::Return});
  EXPECT_EQ(engine.Playfield(0, 0), CellEnergyField);
  EXPECT_EQ((Cell{engine.FieldCol, engine.FieldRow}), (Cell{0, 0}));
  EXPECT_EQ(engine.FieldsLeft, 1);
  EXPECT_EQ(host.panels[2], "        1");
  EXPECT_EQ(host.sounds, std::vector<SoundId>{SoundId::Field});
  EXPECT_EQ(engine.SoundPriority, 8);

  // Two steps, through the free cell and the stardust, so the field is seen apart from the player
  // before it moves.
  Keys({Key::Right, Key::Right});
  EXPECT_EQ(host.Screen(0, 0), CellEnergyField);
  Keys({Key::Return});
  EXPECT_EQ(Show(engine.Playfield), Expected({"..|E"}));
  // Raising the field at (2, 0) must clear the former one at (0, 0), on the screen as well as in
  // the playfield.
  EXPECT_EQ(host.Screen(0, 0), CellEmpty);
  EXPECT_EQ((Cell{engine.FieldCol, engine.FieldRow}), (Cell{2, 0}));
  EXPECT_EQ(engine.FieldsLeft, 0);

  Keys({Key::Left, Key::Return});  // none left: the field elsewhere is gone
  EXPECT_EQ(Show(engine.Playfield), Expected({".@.E"}));
  EXPECT_EQ(engine.FieldCol, -1);
  EXPECT_EQ(engine.FieldRow, -1);
  EXPECT_EQ(host.Screen(2, 0), CellEmpty);
}

TEST_F(GameTest, ReturnOnTheActiveField) {
  PlayMap({"@.E"}, {.fields = 2});
  Keys({Key::Return, Key::Return});  // stays, uses up a second field
  EXPECT_EQ((Cell{engine.FieldCol, engine.FieldRow}), (Cell{0, 0}));
  EXPECT_EQ(engine.FieldsLeft, 0);

  Keys({Key::Return});  // none left: switched off, the cell keeps its kind
  EXPECT_EQ(engine.FieldCol, -1);
  EXPECT_EQ(engine.Playfield(0, 0), CellEnergyField);
  Keys({Key::Right});
  // Drawing goes by FieldCol and FieldRow, not by the kind in the cell, so a cell can hold the
  // field's kind and still look empty.
  EXPECT_EQ(host.Screen(0, 0), CellEmpty) << "an inactive field is not drawn again";
  Keys({Key::Left});
  EXPECT_EQ(PlayerCell(), (Cell{0, 0})) << "still enterable";
  EXPECT_EQ(engine.Playfield(0, 0), CellEnergyField);

  host.ClearRecord();
  Keys({Key::Return});  // no field, none left: nothing
  EXPECT_EQ(engine.FieldCol, -1);
  EXPECT_TRUE(host.sounds.empty());
  // Panel 2 shows the fields left; no write at all means that this Return took no field.
  EXPECT_EQ(std::count(host.panelOrder.begin(), host.panelOrder.end(), 2), 0);
}

TEST_F(GameTest, WinningALevelLaysTheNext) {
  // The second level starts the player in column 1, while he wins the first in column 2, so his
  // position proves that the new map was laid.
  Play({Level({"@*E"}), Level({":@E", "*.."}, {.charges = 3, .password = "Zweites"}),
        Level({"@E"})});
  Keys({Key::Right});
  EXPECT_TRUE(host.messages.empty());
  Keys({Key::Right});
  EXPECT_EQ(host.outcomes, std::vector<Outcome>{Outcome::LevelWon});
  EXPECT_EQ(host.messages, (std::vector<Message>{{"Glückwunsch", "Level geschafft!"}}));
  EXPECT_EQ(engine.LevelNo, 2);
  EXPECT_EQ(PlayerCell(), (Cell{1, 0}));
  EXPECT_EQ(engine.SunsLeft, 1);
  EXPECT_EQ(engine.ChargesLeft, 3);
  EXPECT_EQ(host.panels[3], "Level 2, Passwort: Zweites");
  EXPECT_EQ(host.panels[1], "        3");
}

TEST_F(GameTest, WinningTheLastLevelStaysOnIt) {
  Play({Level({"@*"}), Level({"@E"})});
  // NextLevel goes on from LevelNo, so 1 here starts level 2, the last one.
  engine.LevelNo = 1;
  engine.NextLevel();
  host.ClearRecord();
  Keys({Key::Right});
  const std::vector<Message> final{{"Glückwunsch", "Level geschafft!"},
                                   {"Glückwunsch!", "Tja nu, das wars dann schon."}};
  // One outcome, though two messages are shown.
  EXPECT_EQ(host.outcomes, std::vector<Outcome>{Outcome::LastLevelWon});
  EXPECT_EQ(host.messages, final);
  EXPECT_EQ(engine.LevelNo, 2);
  EXPECT_EQ(PlayerCell(), (Cell{1, 0}));

  // Any key that ends on the earth shows both again.
  host.ClearRecord();
  Keys({Key::A});
  EXPECT_EQ(host.messages, final);
  host.ClearRecord();
  // Escape restarts the level and puts the player back beside the earth, so the goal is not met
  // and no message comes.
  Keys({Key::Escape});
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(PlayerCell(), (Cell{0, 0}));
}

}  // namespace
