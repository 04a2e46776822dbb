#pragma once

#include <functional>
#include <string>

#include "levels/LevelCollection.h"

namespace quorbel {

// How fast "Vorspielen" plays a tape: a step every 200 ms, at the pace of the fall timer, as
// soon as the moons have stopped, or all at once (the moons fall without waiting for the
// timer).
enum class ReplaySpeed { Slow, Normal, Fast, AtOnce };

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
  // then plays `tape` (in the grammar of quorbel-levels play) by itself at `speed`, each key
  // once the moons have stopped. `stoppedByKey` runs when the player's own key ends the replay
  // before its end.
  virtual void PlayTape(const LevelCollection& levels, int levelNo, const std::string& tape,
                        ReplaySpeed speed, std::function<void()> stoppedByKey) = 0;
};

}  // namespace quorbel
