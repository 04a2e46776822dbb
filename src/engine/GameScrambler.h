#pragma once

#include <string>
#include <string_view>

namespace quorbel {

// The game's password scrambler. Within its range, the 58 codes 65 ("A") to 122 ("z"), each
// character is shifted by the offset of the plain character before it, the first one by
// FirstCharShift, modulo 58. Characters outside the range are kept as they are and are
// skipped by the chain, so every text round-trips and two texts scramble alike only when
// they are equal. Both keep the length of the text.
namespace GameScrambler {

// "kodieren" (encode): the scrambled form of a plain password.
std::string kodieren(std::string_view text);
// "dekodieren" (decode): the plain password of a scrambled one.
std::string dekodieren(std::string_view scrambled);

}  // namespace GameScrambler

}  // namespace quorbel
