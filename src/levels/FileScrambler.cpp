#include "levels/FileScrambler.h"

#include <algorithm>
#include <cstdint>

#include "levels/FirstCharShift.h"

namespace quorbel {

namespace FileScrambler {
namespace {

constexpr int Base = 40;
constexpr int Modulus = 86;
// Four times the modulus: keeps the positional dividend non-negative up to position 344.
constexpr int PositionalLift = 344;

constexpr int Offset(char ch) {
  return static_cast<unsigned char>(ch) - Base;
}
constexpr unsigned Code(char ch) {
  return static_cast<unsigned char>(ch);
}

// `%` truncates toward zero in C++ as well. The 8-bit cast keeps what an 8-bit character
// takes of a result below 0.
constexpr char FromDividend(std::int64_t dividend) {
  return static_cast<char>(static_cast<unsigned char>(dividend % Modulus + Base));
}

// Scrambled files are large and every character needs a remainder, so the results are looked
// up. The chained tables are indexed by a sum or difference of two 8-bit codes, shifted to be
// >= 0. The positional table serves dividends >= 0, whose remainder depends only on the
// offset plus the shift's residue modulo 86.
struct Tables {
  char scramble[511];    // [p + q]: p the code, q the plain code before it
  char unscramble[511];  // [o - q + 255]: o the code, q the unscrambled code before it
  char positional[341];  // [offset + residue + 40], offset -40..215, residue 0..85
};

constexpr Tables MakeTables() {
  Tables tables{};
  for (int i = 0; i < 511; ++i) {
    tables.scramble[i] = FromDividend(i - 2 * Base);
    tables.unscramble[i] = FromDividend(i - 255 + Modulus);
  }
  for (int i = 0; i < 341; ++i) tables.positional[i] = FromDividend(i - Base + Modulus);
  return tables;
}

constexpr Tables Table = MakeTables();

// The first character is chained as if the character before it had the offset FirstCharShift.
constexpr unsigned FirstPredecessor = Base + FirstCharShift;

class ChainedScramble {
 public:
  ChainedScramble() = default;
  explicit ChainedScramble(unsigned before) : before_(before) {}
  char operator()(char ch) {
    const char scrambled = Table.scramble[Code(ch) + before_];
    before_ = Code(ch);
    return scrambled;
  }

 private:
  unsigned before_ = FirstPredecessor;
};

class ChainedUnscramble {
 public:
  ChainedUnscramble() = default;
  explicit ChainedUnscramble(unsigned before) : before_(before) {}
  char operator()(char ch) {
    const char plain = Table.unscramble[Code(ch) + 255 - before_];
    before_ = Code(plain);
    return plain;
  }

 private:
  unsigned before_ = FirstPredecessor;
};

// The positional mode: the character at position k (from 1) gets the dividend
// offset + sign * k + lift. The shift is kept with its residue modulo 86, so a division is
// needed only for the rare dividend below 0.
class PositionalShift {
 public:
  PositionalShift(int sign, int lift)
      : sign_(sign), shift_(sign + lift), residue_(((sign + lift) % Modulus + Modulus) % Modulus) {}

  char operator()(char ch) {
    const int offset = Offset(ch);
    const std::int64_t dividend = offset + shift_;
    const char out =
        dividend >= 0 ? Table.positional[offset + residue_ + Base] : FromDividend(dividend);
    shift_ += sign_;
    residue_ += sign_;
    if (residue_ == Modulus) residue_ = 0;
    if (residue_ < 0) residue_ = Modulus - 1;
    return out;
  }

 private:
  int sign_;
  std::int64_t shift_;
  int residue_;
};

PositionalShift PositionalScramble() {
  return {+1, 0};
}
PositionalShift PositionalUnscramble() {
  return {-1, PositionalLift};
}

template <typename Step>
void EachCharacter(std::span<char> text, Step step) {
  for (char& ch : text) ch = step(ch);
}

}  // namespace

void kodierenInPlace(int mode, std::span<char> text) {
  if (mode == Chained) EachCharacter(text, ChainedScramble());
  if (mode == Positional) EachCharacter(text, PositionalScramble());
}

void dekodierenInPlace(int mode, std::span<char> scrambled) {
  if (mode == Chained) EachCharacter(scrambled, ChainedUnscramble());
  if (mode == Positional) EachCharacter(scrambled, PositionalUnscramble());
}

namespace {

// The positional step of a line's first LinePositions characters looked up whole: the
// character with code c at position k becomes Lined[c + k] when scrambled and
// Lined[c + 344 - k] when unscrambled, both FromDividend of the dividend c - 40 +/- k (+ 344).
// Reading and writing scrambled files is mostly these two loops, so the usual line takes one
// lookup per mode and character without a branch.
constexpr int LinePositions = PositionalLift;

struct LineTable {
  char at[256 + LinePositions];
};

constexpr LineTable MakeLineTable() {
  LineTable table{};
  for (int j = 0; j < 256 + LinePositions; ++j) table.at[j] = FromDividend(j - Base);
  return table;
}

constexpr LineTable Lined = MakeLineTable();

}  // namespace

void ScrambleLine(std::span<char> line) {
  const std::size_t direct = std::min<std::size_t>(line.size(), LinePositions);
  unsigned before = FirstPredecessor;
  for (std::size_t i = 0; i < direct; ++i) {
    const char shifted = Lined.at[Code(line[i]) + i + 1];
    line[i] = Table.scramble[Code(shifted) + before];
    before = Code(shifted);
  }
  if (direct == line.size()) return;
  ChainedScramble chained(before);
  PositionalShift positional(+1, static_cast<int>(direct));
  EachCharacter(line.subspan(direct), [&](char ch) { return chained(positional(ch)); });
}

void UnscrambleLine(std::span<char> line) {
  const std::size_t direct = std::min<std::size_t>(line.size(), LinePositions);
  unsigned before = FirstPredecessor;
  for (std::size_t i = 0; i < direct; ++i) {
    const char chained = Table.unscramble[Code(line[i]) + 255 - before];
    before = Code(chained);
    line[i] = Lined.at[Code(chained) + LinePositions - (i + 1)];
  }
  if (direct == line.size()) return;
  ChainedUnscramble chained(before);
  PositionalShift positional(-1, PositionalLift - static_cast<int>(direct));
  EachCharacter(line.subspan(direct), [&](char ch) { return positional(chained(ch)); });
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

}  // namespace quorbel
