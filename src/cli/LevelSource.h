#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameEngineFwd.h"
#include "levels/LevelCollection.h"
#include "levels/LevelFile.h"
#include "texts/Text.h"

namespace quorbel {

// The tool's helpers for what a command names: its SOURCE of levels, a LEVEL of it, the files
// it reads and writes, and the numbers it takes.

// A SOURCE, LEVEL, TAPE or option argument that cannot be used; the message says which and why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole of `text` as a number: nothing for an empty text, a sign, blanks or anything
// after the digits.
template <class Number>
std::optional<Number> ReadNumber(const std::string& text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The number of the option `name`: the whole text, greater than 0 and at most `most`; throws
// UsageError for anything else.
template <class Number>
Number PositiveNumber(const std::string& name, const std::string& text, Number most) {
  const auto number = ReadNumber<Number>(text);
  if (!number || !(*number > 0) || *number > most) {
    throw UsageError(Format(TextId::CliNotAPositiveNumber,
                            {{"option", name}, {"most", std::to_string(most)}, {"text", text}}));
  }
  return *number;
}

// The number LEVEL names, 1 to `levelCount`; throws UsageError for anything else.
int ParseLevelNumber(const std::string& text, int levelCount);

// The levels LEVEL names among `levelCount` for the searching commands: one number, or every
// one for "all". Throws UsageError for anything else.
std::vector<int> LevelNumbers(const std::string& level, int levelCount);

// The most states a search may be given with --states.
constexpr std::uint64_t MostStates = std::uint64_t{1} << 29;

// A level collection file as the tool reads it: in either form, the plain form tried first.
struct LevelFileOfEitherForm {
  LevelFileContents contents;
  bool scrambled = false;
};

// Throws UsageError when the file cannot be read or names no level in either form; when it has
// level sections but no usable level count, the message says so.
LevelFileOfEitherForm ReadLevelFileOfEitherForm(const std::string& path);

// Why a form of a file that has level sections gave no level: its level count is missing or
// not a number from 1. Nothing when the form gave levels or has no level section.
std::optional<std::string> DescribeUnusableCount(const std::string& path,
                                                 const LevelFileContents& contents);

// The levels named by SOURCE: the word "builtin", a level link to the browser edition (its
// fragment "#level=..." or a whole address with it, see IsLevelLink), or a level collection file
// in either form. Throws UsageError when it cannot be read, holds no level, or a level's map
// cannot be laid.
LevelCollection LoadSourceLevels(const std::string& source);

// The level set named by SOURCE laid into `engine`, as LoadSourceLevels reads it; the built-in
// set keeps its stored scrambled passwords, as the game sets it up.
void LoadSource(GameEngine& engine, const std::string& source);

// Lays level LEVEL (1-based, as "Gehe zu Level" starts it) of a set that LoadSource gave, so
// that every map can be laid. Throws UsageError when LEVEL is no level of the set.
void StartLevel(GameEngine& engine, const std::string& level);

// The bytes of `path`, which may also be a pipe or a device; throws UsageError with the
// reason when it cannot be read.
std::string ReadFileOrThrow(const std::string& path);

// Writes `bytes` to `path` atomically; throws UsageError when that fails.
void WriteFileOrThrow(const std::string& path, const std::string& bytes);

}  // namespace quorbel
