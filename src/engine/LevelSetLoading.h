#pragma once

#include "engine/GameEngineFwd.h"
#include "levels/LevelFile.h"

namespace quorbel {

// The game's "Level laden" after the file has been read: a file without a level count from 1
// (a plain file, or no level file at all) and a collection with a level that cannot be laid
// are refused with their message box, and the level being played goes on; otherwise the
// collection becomes the level set and its first level starts. True when it did.
bool LoadLevelSet(GameEngine& engine, GameHost& host, const LevelFileContents& contents);

}  // namespace quorbel
