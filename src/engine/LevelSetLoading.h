#pragma once

#include "engine/GameEngineFwd.h"
#include "levels/LevelFile.h"

namespace quorbel {

// The game's "Level laden" after the file has been read: a file without a level count from 1
// (a plain file, or no level file at all) and a collection with a level that cannot be laid
// are refused with their message box, and the level being played goes on; otherwise the
// collection becomes the level set and its first level starts. True when it did.
bool LoadLevelSet(GameEngine& engine, GameHost& host, const LevelFileContents& contents);

// A test run from the editor: `levels` become the level set (their passwords scrambled on the
// way in), LevelNo and LevelCount are set as given, the back buffer is filled black and level
// levelNo + 1 is laid. A collection without levels, or with a map that cannot be laid, is
// refused with its message box naming the level; then nothing changes. True when it laid one.
bool LayTestSet(GameEngine& engine, GameHost& host, const LevelCollection& levels, int levelNo,
                int levelCount);

}  // namespace quorbel
