#pragma once

namespace quorbel {

// The shift applied to the first character by both text scramblers (the game's password
// scrambler and the chained mode of the file scrambler). Every copy of the program must use
// the same value, or scrambled files and built-in passwords no longer read back.
inline constexpr int FirstCharShift = 23;

}  // namespace quorbel
