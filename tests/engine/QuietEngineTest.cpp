// The rules on the quiet host are the rules on the window's host: the same random play on
// every built-in level gives the same playfield and counters after every key and every tick,
// lost attempts and won levels included. The quiet tick skips its scan when no moon has room
// to move; this is where a wrong skip would show.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"

using namespace quorbel;

namespace {

template <class Engine>
std::string StateOf(const Engine& game) {
  std::string state;
  for (int r = -1; r <= PlayfieldRows; ++r) {
    for (int c = -1; c <= PlayfieldColumns; ++c)
      state += static_cast<char>('0' + game.Playfield(c, r));
  }
  for (const int number :
       {game.LevelNo, game.PlayerX, game.PlayerY, game.SunsLeft, game.ChargesLeft, game.FieldsLeft,
        game.EarthCol, game.EarthRow, game.ChargeCol, game.ChargeRow, game.FieldCol, game.FieldRow,
        int{game.Timer1()}, int{game.MoonMoved}}) {
    state += ' ' + std::to_string(number);
  }
  return state;
}

// Plays `steps` random keys and ticks on both engines; returns the attempts lost.
int PlayBoth(int level, int steps) {
  HeadlessHost windowHost;
  GameEngine window(windowHost);
  QuietHost quietHost;
  QuietEngine quiet(quietHost);
  window.SetUpBuiltinLevels();
  quiet.SetUpBuiltinLevels();
  window.LevelNo = quiet.LevelNo = level - 1;
  window.NextLevel();
  quiet.NextLevel();

  std::mt19937 random(static_cast<std::uint32_t>(level));
  static constexpr std::uint16_t Keys[] = {Key::Left, Key::Right, Key::Up,    Key::Down,
                                           Key::Left, Key::Right, Key::Space, Key::Return};
  int losses = 0;
  for (int step = 0; step < steps; ++step) {
    if (random() % 3 == 0) {
      const std::uint16_t key = Keys[random() % std::size(Keys)];
      window.FormKeyDown(key);
      quiet.FormKeyDown(key);
    } else if (window.Timer1()) {
      window.Steinefallen();
      quiet.Steinefallen();
    }
    EXPECT_EQ(StateOf(quiet), StateOf(window)) << "after step " << step;
    if (testing::Test::HasFailure()) return losses;
    if (quietHost.lost) ++losses;
    quietHost.lost = quietHost.won = false;
  }
  const auto windowLosses = std::count_if(windowHost.outcomes.begin(), windowHost.outcomes.end(),
                                          [](Outcome outcome) { return !IsWon(outcome); });
  EXPECT_EQ(losses, windowLosses);
  return losses;
}

TEST(QuietEngine, PlaysLikeTheWindowsEngineOnEveryBuiltinLevel) {
  int losses = 0;
  for (int level = 1; level <= 9 && !HasFailure(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    losses += PlayBoth(level, 20'000);
  }
  EXPECT_GT(losses, 0) << "random play should lose now and then";
}

}  // namespace
