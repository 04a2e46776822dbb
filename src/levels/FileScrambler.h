#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorbel {

// The scrambler of the lines of a scrambled level file. Its range is the 86 codes 40 "(" to
// 125 "}"; the offset of a character is its code minus 40. Both operations keep the length.
//
// Mode 0, chained: the first character is shifted by FirstCharShift, every later one by the
// offset of the plain character before it, modulo 86.
// Mode 1, positional: the character at 1-based position k is shifted by k, modulo 86; the
// round trip is exact for lines of up to 344 characters.
// Any other mode returns the text unchanged.
//
// The remainders are truncated toward zero and results are kept as 8-bit codes, exactly as
// every other copy of the program computes them: only then do files stay byte-compatible.
// Characters outside the range therefore do not come back as they were.
namespace FileScrambler {

inline constexpr int Chained = 0;
inline constexpr int Positional = 1;

// "kodieren" (encode): the scrambled form of a plain line.
std::string kodieren(int mode, std::string_view text);
// "dekodieren" (decode): the plain line of a scrambled one.
std::string dekodieren(int mode, std::string_view scrambled);

// The same, in place.
void kodierenInPlace(int mode, std::span<char> text);
void dekodierenInPlace(int mode, std::span<char> scrambled);

// A line of a scrambled level file, in place, in one pass: scrambled in positional and then
// chained mode, and unscrambled in the reverse order.
void ScrambleLine(std::span<char> line);
void UnscrambleLine(std::span<char> line);

}  // namespace FileScrambler

}  // namespace quorbel
