#include "FileScrambler.h"

#include <cstdint>

#include "FirstCharShift.h"

namespace FileScrambler {
namespace {

constexpr int Base = 40;
constexpr int Modulus = 86;
// Four times the modulus: keeps the positional dividend non-negative up to position 344.
constexpr int PositionalLift = 344;

int Offset(char ch) {
  return static_cast<unsigned char>(ch) - Base;
}

// `%` truncates toward zero in C++ as well. Positions make the dividend as wide as the line,
// hence 64 bits. The 8-bit cast keeps what an 8-bit character takes of a result below 0.
char FromDividend(std::int64_t dividend) {
  return static_cast<char>(static_cast<unsigned char>(dividend % Modulus + Base));
}

std::int64_t Position(std::size_t index) {
  return static_cast<std::int64_t>(index) + 1;
}

}  // namespace

void kodierenInPlace(int mode, std::span<char> text) {
  if (mode == Chained) {
    int shift = FirstCharShift;
    for (char& ch : text) {
      const int offset = Offset(ch);
      ch = FromDividend(offset + shift);
      shift = offset;
    }
  } else if (mode == Positional) {
    for (std::size_t k = 0; k < text.size(); ++k) {
      text[k] = FromDividend(Offset(text[k]) + Position(k));
    }
  }
}

void dekodierenInPlace(int mode, std::span<char> scrambled) {
  if (mode == Chained) {
    int shift = FirstCharShift;
    for (char& ch : scrambled) {
      ch = FromDividend(Offset(ch) - shift + Modulus);
      shift = Offset(ch);
    }
  } else if (mode == Positional) {
    for (std::size_t k = 0; k < scrambled.size(); ++k) {
      scrambled[k] = FromDividend(Offset(scrambled[k]) - Position(k) + PositionalLift);
    }
  }
}

std::string kodieren(int mode, std::string_view text) {
  std::string out(text);
  kodierenInPlace(mode, out);
  return out;
}

std::string dekodieren(int mode, std::string_view scrambled) {
  std::string out(scrambled);
  dekodierenInPlace(mode, out);
  return out;
}

}  // namespace FileScrambler
