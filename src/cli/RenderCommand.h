#pragma once

#include <string>

#include "levels/LevelCollection.h"

namespace quorbel {

// `quorbel-levels render SOURCE LEVEL OUT.bmp`: the playfield of the level at its start,
// 640 x 384, drawn with the game's own pictures exactly as the game window shows it.
// Throws UsageError.
void RunRender(const std::string& source, const std::string& level, const std::string& out);

// The BMP bytes of level `number` (from 1) of `levels` at its start, as RunRender draws it.
std::string StartPictureBmp(const LevelCollection& levels, int number);
// The same picture as a PNG file, for a web page.
std::string StartPicturePng(const LevelCollection& levels, int number);

}  // namespace quorbel
