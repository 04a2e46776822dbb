#include "engine/LevelSetLoading.h"

#include "engine/GameEngine.h"
#include "engine/GameHost.h"
#include "levels/LevelMap.h"
#include "texts/Text.h"

namespace quorbel {

bool LoadLevelSet(GameEngine& engine, GameHost& host, const LevelFileContents& contents) {
  if (contents.declaredCount < 1) {
    host.ShowMessage(Text(TextId::NoLevelData), Text(TextId::ErrorCaption));
    return false;
  }
  if (const auto unplayable = FindUnplayableLevel(contents)) {
    host.ShowMessage(*unplayable, Text(TextId::ErrorCaption));
    return false;
  }
  engine.SetLevelSet(contents.levels);
  engine.LevelNo = 0;
  engine.NextLevel();
  return true;
}

}  // namespace quorbel
