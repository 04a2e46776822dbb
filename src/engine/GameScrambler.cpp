/*
 * Both directions walk a copy of the text once, carrying the plain offset of the last in-range
 * character as the next shift. Encoding saves that offset before replacing the character, decoding
 * can only take it from the result.
 */
#include "engine/GameScrambler.h"

#include "levels/FirstCharShift.h"

namespace quorbel {

namespace GameScrambler {
namespace {

constexpr int Base = 65;
constexpr int Modulus = 58;

bool InRange(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  return code >= Base && code < Base + Modulus;
}

char FromOffset(int offset) {
  return static_cast<char>(offset % Modulus + Base);
}

}  // namespace

std::string kodieren(std::string_view text) {
  std::string out(text);
  int shift = FirstCharShift;
  for (char& ch : out) {
    if (!InRange(ch)) continue;
    const int offset = static_cast<unsigned char>(ch) - Base;
    ch = FromOffset(offset + shift);
    shift = offset;
  }
  return out;
}

std::string dekodieren(std::string_view scrambled) {
  std::string out(scrambled);
  int shift = FirstCharShift;
  for (char& ch : out) {
    if (!InRange(ch)) continue;
    const int offset = static_cast<unsigned char>(ch) - Base;
    // Adding 58 keeps % from a negative remainder: offset 0 with shift 57 gives 1, 'B'.
    ch = FromOffset(offset - shift + Modulus);
    shift = static_cast<unsigned char>(ch) - Base;
  }
  return out;
}

}  // namespace GameScrambler

}  // namespace quorbel
