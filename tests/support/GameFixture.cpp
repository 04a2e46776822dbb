/*
 * Drives a game engine on a recording host and turns what comes of it into text or checks of
 * single cells. Play lays a level and so comes before Keys and Ticks, which feed the engine
 * directly; State and ExpectScreenShowsPlayfield then read the engine and the host side by side.
 */
#include "support/GameFixture.h"

namespace quorbel {

std::string State(const GameEngine& e, const RecordingHost& host) {
  std::string text = Show(e.Playfield);
  // The first entry must spell out std::pair: it fixes the type to which the plain braces after it
  // are converted.
  for (const auto& [name, value] : {std::pair{"LevelNo", e.LevelNo},
                                    {"PlayerX", e.PlayerX},
                                    {"PlayerY", e.PlayerY},
                                    {"SunsLeft", e.SunsLeft},
                                    {"ChargesLeft", e.ChargesLeft},
                                    {"FieldsLeft", e.FieldsLeft},
                                    {"EarthCol", e.EarthCol},
                                    {"EarthRow", e.EarthRow},
                                    {"ChargeCol", e.ChargeCol},
                                    {"ChargeRow", e.ChargeRow},
                                    {"FieldCol", e.FieldCol},
                                    {"FieldRow", e.FieldRow},
                                    {"PictureNo", e.PictureNo}}) {
    text += std::string(name) + "=" + std::to_string(value) + "\n";
  }
  for (const auto& panel : host.panels) text += "[" + panel + "]\n";
  return text;
}

void GameTest::Play(const LevelCollection& levels) {
  engine.SetLevelSet(levels);
  engine.LevelNo = 0;
  engine.NextLevel();
  // A failed assertion leaves only this function, so the calling test still goes on.
  ASSERT_TRUE(host.errors.empty()) << host.errors.front();
}

void GameTest::Keys(std::initializer_list<std::uint16_t> keys) {
  for (const auto key : keys) engine.FormKeyDown(key);
}

void GameTest::Ticks(int n) {
  for (int i = 0; i < n; ++i) engine.Steinefallen();
}

void GameTest::ExpectScreenShowsPlayfield() const {
  const Cell player = PlayerCell();
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c < 20; ++c) {
      if (Cell{c, r} == player) continue;
      // EXPECT rather than ASSERT, so one call reports every cell that differs.
      EXPECT_EQ(host.Screen(c, r), engine.Playfield(c, r)) << "cell " << c << ", " << r;
    }
  }
}

}  // namespace quorbel
