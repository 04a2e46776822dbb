/*
 * Puts a new level set into the engine only after every check has passed, so a refused set leaves
 * the running game untouched. Both functions leave LevelNo one below the level to be played,
 * because NextLevel adds one before it lays a map.
 */
#include "engine/LevelSetLoading.h"

#include "engine/GameEngine.h"
#include "engine/GameHost.h"
#include "levels/LevelMap.h"
#include "levels/PlayfieldGeometry.h"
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

bool LayTestSet(GameEngine& engine, GameHost& host, const LevelCollection& levels, int levelNo,
                int levelCount) {
  if (levels.empty()) {
    host.ShowMessage(Text(TextId::NothingToTest), Text(TextId::ErrorCaption));
    return false;
  }
  if (const auto unplayable = FindUnplayableLevel(levels)) {
    host.ShowMessage(*unplayable, Text(TextId::ErrorCaption));
    return false;
  }
  engine.SetLevelSet(levels);
  engine.LevelNo = levelNo;
  // Must come after SetLevelSet, which writes the size of the collection into LevelCount and would
  // overwrite the given value.
  engine.LevelCount = levelCount;
  for (int r = 0; r < PlayfieldRows; ++r) {
    for (int c = 0; c < PlayfieldColumns; ++c) host.FillBlack(c * TileSize, r * TileSize);
  }
  engine.NextLevel();
  return true;
}

}  // namespace quorbel
