/*
 * Runs both checks before touching the engine, so a refused file leaves the running game as it
 * was.
 */
#include "engine/LevelSetLoading.h"

#include "engine/GameEngine.h"
#include "engine/GameHost.h"
#include "levels/LevelMap.h"

namespace quorbel {

bool LoadLevelSet(GameEngine& engine, GameHost& host, const LevelFileContents& contents) {
  if (contents.declaredCount < 1) {
    host.ShowMessage(NoLevelDataText, NoLevelDataCaption);
    return false;
  }
  if (const auto unplayable = FindUnplayableLevel(contents)) {
    host.ShowMessage(*unplayable, UnplayableCaption);
    return false;
  }
  engine.SetLevelSet(contents.levels);
  // NextLevel lays LevelNo + 1, so 0 starts level 1.
  engine.LevelNo = 0;
  engine.NextLevel();
  return true;
}

}  // namespace quorbel
