#pragma once

#include "engine/GameEngineFwd.h"
#include "levels/LevelFile.h"

namespace quorbel {

// The game's "Level laden" after the file has been read: a file without a level count from 1
// (a plain file, or no level file at all) and a collection with a level that cannot be laid
// are refused with their message box, and the level being played goes on; otherwise the
// collection becomes the level set and its first level starts. True when it did.
bool LoadLevelSet(GameEngine& engine, GameHost& host, const LevelFileContents& contents);

// The message of a file that gives the game no level: most likely a plain file, which the
// editor loads.
inline constexpr char NoLevelDataText[] =
    "Keine gültigen Leveldaten gefunden. Mögliche Ursache: Datei ist NICHT verschlüsselt.\r\n"
    "Laden Sie die Datei über den Editor.";
inline constexpr char NoLevelDataCaption[] = "Fehler";

}  // namespace quorbel
