#pragma once

#include <string>

#include "levels/LevelCollection.h"

namespace quorbel {

// What the editor needs of the game for a test run. The game window implements it; the editor
// never includes the game window.
class LevelTestRunner {
 public:
  virtual ~LevelTestRunner() = default;

  // "Level testen" (test levels): replace the game's level set by a copy of `levels`
  // (passwords scrambled by the game), set LevelNo and LevelCount as given and lay level
  // levelNo + 1.
  virtual void Leveltesten(const LevelCollection& levels, int levelNo, int levelCount) = 0;
  // Bring the game window to the front.
  virtual void BringGameToFront() = 0;
  // A test run of level levelNo + 1 alone, as "Nur dieses Level" lays it, on which the game
  // then plays `tape` (in the grammar of quorbel-levels play) by itself: each key once the
  // moons have stopped, at the pace of the fall timer.
  virtual void PlayTape(const LevelCollection& levels, int levelNo, const std::string& tape) = 0;
};

}  // namespace quorbel
