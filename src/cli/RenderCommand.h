#pragma once

#include <string>

namespace quorbel {

// `quorbel-levels render SOURCE LEVEL OUT.bmp`: the playfield of the level at its start,
// 640 x 384, drawn with the game's own pictures exactly as the game window shows it.
// Throws UsageError.
void RunRender(const std::string& source, const std::string& level, const std::string& out);

}  // namespace quorbel
