// The game window's replay of a tape ("Vorspielen", the editor's test runs): one step a tick,
// each once the moons have stopped, every token of the tool's tapes, and the player's own key
// taking over.
#include "support/GameWindowFixture.h"

using namespace quorbel;

namespace {

class TapeReplayTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    Start();
  }
  // Plays `tape` on level `levelNo` + 1 of `levels` and waits until the replay has ended.
  void Replay(const LevelCollection& levels, int levelNo, const std::string& tape) {
    form->PlayTape(levels, levelNo, tape, ReplaySpeed::Normal, {});
    ASSERT_TRUE(form->PlayingTape());
    ASSERT_TRUE(WaitUntil([&] { return !form->PlayingTape(); }));
  }
  ModalAnswerer answerer;  // a lost attempt is answered, and shows in the state
};

TEST_F(TapeReplayTest, APasswordJumpStartsItsLevelAndTheTapeGoesOnThere) {
  const LevelCollection levels = {Level(OpenMap(0, 0, 19, 11), "eins"),
                                  Level(OpenMap(4, 6, 19, 11), "Zw\xF6lf")};  // code page
  Replay(levels, 0, "R P\"Zwölf\" 2D");
  EXPECT_EQ(engine().LevelNo, 2);
  EXPECT_EQ(Panel(3), "Level 2, Passwort: Zwölf");
  EXPECT_EQ(engine().PlayerX, 32 * 4);
  EXPECT_EQ(engine().PlayerY, 32 * 8);
}

// A moon falls eleven ticks down column 1. A patient replay steps under its path only once it
// lies on the bottom row; a key pressed while it falls would put the player below it.
TEST_F(TapeReplayTest, EachKeyWaitsUntilTheMoonsHaveStopped) {
  Replay({Level(OpenMap(0, 5, 19, 11, {{1, 0, '2'}}), "a")}, 0, "K R");
  EXPECT_EQ(engine().Playfield(1, 11), CellMoon);
  EXPECT_EQ(engine().PlayerX, 32);
  EXPECT_EQ(engine().PlayerY, 32 * 5);
  EXPECT_TRUE(answerer.boxes.empty());
}

// At once the moons do not wait for the fall timer: one pass of the event loop plays it all.
TEST_F(TapeReplayTest, AtOnceTheWholeTapeIsPlayedInOneTick) {
  form->PlayTape({Level(OpenMap(0, 5, 19, 11, {{1, 0, '2'}}), "a")}, 0, "K R", ReplaySpeed::AtOnce,
                 {});
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->PlayingTape());
  EXPECT_EQ(engine().Playfield(1, 11), CellMoon);
  EXPECT_EQ(engine().PlayerX, 32);
}

TEST_F(TapeReplayTest, ThePlayersOwnKeyStopsTheReplayAndSaysSo) {
  int told = 0;
  form->PlayTape({Level(OpenMap(0, 0, 19, 11), "a")}, 0, "20. 5R", ReplaySpeed::Normal,
                 [&told] { ++told; });
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  EXPECT_EQ(told, 1);  // the second key stopped nothing
}

TEST_F(TapeReplayTest, ThePlayersOwnKeyStopsTheReplay) {
  form->PlayTape({Level(OpenMap(0, 0, 19, 11), "a")}, 0, "20. 5R", ReplaySpeed::Normal, {});
  ASSERT_TRUE(form->PlayingTape());
  Press(Qt::Key_Down);
  EXPECT_FALSE(form->PlayingTape());
  EXPECT_EQ(engine().PlayerX, 0);
  EXPECT_EQ(engine().PlayerY, 32);
}

}  // namespace
