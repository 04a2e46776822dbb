/*
 * Turns what the user typed into level collections, level numbers and file contents, and reports
 * failures as UsageError with a sentence to show. LoadSourceLevels decides between the built-in
 * set, a level link and a file, and refuses a collection with an unplayable level. To play a
 * level, LoadSource comes first and StartLevel second, since StartLevel checks the number against
 * the engine's level count.
 */
#include "cli/LevelSource.h"

#include "engine/BuiltinLevels.h"
#include "engine/GameEngine.h"
#include "levels/CodePage.h"
#include "levels/FileAccess.h"
#include "levels/LevelLink.h"
#include "levels/LevelMap.h"
#include "texts/Text.h"

namespace quorbel {

// A number too large for int fails in ReadNumber and so gets the message for "not a number", not
// the one for the range.
int ParseLevelNumber(const std::string& text, int levelCount) {
  const auto number = ReadNumber<int>(text);
  if (!number) throw UsageError(Format(TextId::CliLevelNotANumber, {{"text", text}}));
  if (*number < 1 || *number > levelCount) {
    throw UsageError(Format(TextId::CliLevelOutOfRange, {{"text", text}, {"count", levelCount}}));
  }
  return *number;
}

// The braces build a list holding the one number, not a list of that length. For "all" and a count
// of 3 the result is 1, 2, 3; a count of 0 gives an empty list.
std::vector<int> LevelNumbers(const std::string& level, int levelCount) {
  if (level != "all") return {ParseLevelNumber(level, levelCount)};
  std::vector<int> numbers;
  for (int number = 1; number <= levelCount; ++number) numbers.push_back(number);
  return numbers;
}

std::string ReadFileOrThrow(const std::string& path) {
  std::string bytes;
  FileProblem problem;
  if (!ReadWholeFile(path, bytes, problem, ReadSource::AnyFile)) {
    throw UsageError(FileProblemText(problem));
  }
  return bytes;
}

void WriteFileOrThrow(const std::string& path, const std::string& bytes) {
  FileProblem problem;
  if (!WriteFileAtomically(path, bytes, problem)) throw UsageError(FileProblemText(problem));
}

// The first test also leaves out a form without level sections, so that a file that is no level
// file at all gets the caller's general message instead.
std::optional<std::string> DescribeUnusableCount(const std::string& path,
                                                 const LevelFileContents& contents) {
  if (!contents.levelSectionsFound || !contents.levels.empty()) return std::nullopt;
  if (!contents.countFound) return Format(TextId::CliNoLevelCount, {{"path", path}});
  return Format(TextId::CliUnusableLevelCount,
                {{"path", path}, {"count", CodePageToShownUtf8(contents.countText)}});
}

// The bytes are read once and parsed in both forms, because a pipe could not be read a second
// time. If neither form gives a level, the complaint about the plain form takes precedence over
// the scrambled one.
LevelFileOfEitherForm ReadLevelFileOfEitherForm(const std::string& path) {
  const std::string bytes = ReadFileOrThrow(path);
  // A form counts when it yields a level: a count alone, with no level section, is no data.
  auto plain = ReadPlainLevelFile(bytes);
  if (!plain.levels.empty()) return {std::move(plain), false};
  auto scrambled = ReadScrambledLevelFile(bytes);
  if (!scrambled.levels.empty()) return {std::move(scrambled), true};
  for (const LevelFileContents* form : {&plain, &scrambled}) {
    if (auto unusable = DescribeUnusableCount(path, *form)) throw UsageError(*unusable);
  }
  throw UsageError(Format(TextId::CliNoLevelData, {{"path", path}}));
}

namespace {

// A link in a message: its start, enough to tell which one, since a whole link can run to
// kilobytes.
std::string ShownLink(const std::string& link) {
  // A link of 60 bytes is shown whole, one of 61 is cut to 60 and gets the ellipsis.
  constexpr std::size_t Shown = 60;
  return link.size() <= Shown ? link : link.substr(0, Shown) + "…";
}

// The collection a level link holds, read as the page reads it: as a plain level file.
LevelFileContents ReadLinkedLevels(const std::string& link) {
  const auto bytes = ReadLevelLink(link);
  if (!bytes) throw UsageError(Format(TextId::CliLinkUnreadable, {{"link", ShownLink(link)}}));
  LevelFileContents contents = ReadPlainLevelFile(*bytes);
  if (contents.levels.empty()) {
    throw UsageError(Format(TextId::CliLinkWithoutLevels, {{"link", ShownLink(link)}}));
  }
  return contents;
}

}  // namespace

// The word "builtin" is compared first, so a file of that name needs another spelling, such as
// "./builtin".
LevelCollection LoadSourceLevels(const std::string& source) {
  if (source == "builtin") return BuiltinLevelCollection();
  const bool link = IsLevelLink(source);
  LevelFileContents contents =
      link ? ReadLinkedLevels(source) : ReadLevelFileOfEitherForm(source).contents;
  // One level whose map cannot be laid refuses the whole source. StartLevel depends on this, as it
  // does no map check of its own.
  if (const auto unplayable = FindUnplayableLevel(contents)) {
    throw UsageError(
        Format(TextId::CliSourceProblem,
               {{"source", link ? ShownLink(source) : source}, {"problem", *unplayable}}));
  }
  // A member of a local object is not moved implicitly on return, so the std::move avoids copying
  // the collection.
  return std::move(contents.levels);
}

void LoadSource(GameEngine& engine, const std::string& source) {
  if (source == "builtin") {
    engine.SetUpBuiltinLevels();
  } else {
    engine.SetLevelSet(LoadSourceLevels(source));
  }
}

// LevelNo is set to one less than the wanted number before NextLevel() is called: "3" sets it to
// 2. A bad number throws before the engine is changed.
void StartLevel(GameEngine& engine, const std::string& level) {
  engine.LevelNo = ParseLevelNumber(level, engine.LevelCount) - 1;
  engine.NextLevel();
}

}  // namespace quorbel
