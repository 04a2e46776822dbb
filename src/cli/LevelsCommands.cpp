/*
 * Reports on level files, converts them between the plain and the scrambled form and makes links
 * from them. The commands differ in strictness: the check takes either form and lists faults level
 * by level, the conversions insist on the form they were asked to read and refuse a file with a
 * gap, and the link refuses a collection with an unplayable level. Loading goes through the
 * LevelSource helpers, whose UsageError passes through to the caller.
 */
#include "cli/LevelsCommands.h"

#include <array>
#include <ostream>

#include "cli/LevelSource.h"
#include "levels/CellKind.h"
#include "levels/CodePage.h"
#include "levels/LevelLink.h"
#include "levels/LevelMap.h"

namespace quorbel {

namespace {

// What keeps a level from being well-formed, as German sentences; empty when nothing does.
std::string LevelProblems(const LevelEntry& level, const std::array<int, 9>& counts) {
  // A map problem is reported alone, without sentences on the player and earth counts.
  if (const auto problem = FindMapProblem(level.Map)) return DescribeMapProblem(*problem);
  std::string problems;
  // Collects one sentence per wrong count, parted by a blank: 0 players and 2 earths give two
  // sentences, exactly one of each leaves the text empty.
  const auto expectOne = [&](int count, const char* what) {
    if (count == 1) return;
    if (!problems.empty()) problems += ' ';
    problems += "Die Karte hat " + std::to_string(count) + " " + what + " statt genau einem.";
  };
  expectOne(counts[CellPlayer], "Spielerfelder");
  expectOne(counts[CellEarth], "Erdfelder");
  return problems;
}

std::string LevelLine(int number, const LevelEntry& level, const std::string& problems,
                      const std::array<int, 9>& counts) {
  return "Level " + std::to_string(number) + ": " + (problems.empty() ? "in Ordnung" : problems) +
         " | Spieler " + std::to_string(counts[CellPlayer]) + ", Erde " +
         std::to_string(counts[CellEarth]) + ", Sonnen " + std::to_string(counts[CellSun]) +
         ", Monde " + std::to_string(counts[CellMoon]) + " | Sprengungen " +
         std::to_string(level.Charges) + ", Energiefelder " + std::to_string(level.Fields) +
         " | Passwort „" + CodePageToShownUtf8(level.Password) + "“";
}

LevelFileContents ReadNamingLevels(const std::string& path, bool scrambled) {
  const std::string bytes = ReadFileOrThrow(path);
  LevelFileContents contents =
      scrambled ? ReadScrambledLevelFile(bytes) : ReadPlainLevelFile(bytes);
  // Has to precede the test for an empty collection: an unusable count also leaves no levels, and
  // the general message would hide the reason.
  if (auto unusable = DescribeUnusableCount(path, contents)) throw UsageError(*unusable);
  if (contents.levels.empty()) {
    throw UsageError("Die Datei „" + path + "“ enthält keine Leveldaten in " +
                     (scrambled ? "verschlüsselter" : "unverschlüsselter") + " Form.");
  }
  // A conversion that dropped a level would lose it without a word.
  if (auto missing = FindMissingLevel(contents)) {
    throw UsageError("Die Datei „" + path + "“: " + *missing);
  }
  return contents;
}

}  // namespace

int RunCheck(const std::string& path, std::ostream& out) {
  const auto file = ReadLevelFileOfEitherForm(path);
  const LevelCollection& levels = file.contents.levels;
  std::size_t faulty = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto counts = CountCellKinds(levels[i].Map);
    const std::string problems = LevelProblems(levels[i], counts);
    if (!problems.empty()) ++faulty;
    out << LevelLine(static_cast<int>(i + 1), levels[i], problems, counts) << '\n';
  }
  const auto declared = static_cast<std::size_t>(file.contents.declaredCount);
  // With 10 levels declared, 7 read and 1 of them faulty, this names level 8 as the gap and 8 to
  // 10 as not read. The 3 unread levels raise faulty to 4, so the summary counts 6 in order and
  // the exit code is 1.
  if (file.contents.MissingLevels()) {
    const std::size_t first = levels.size() + 1;
    out << "Level " << first << ": kein Abschnitt in der Datei";
    if (first < declared) out << "; Level " << first << " bis " << declared << " nicht gelesen";
    out << '\n';
    faulty += declared - levels.size();
  }
  out << "Zusammenfassung: " << declared << " Level in "
      << (file.scrambled ? "verschlüsselter" : "unverschlüsselter") << " Form, "
      << declared - faulty << " in Ordnung, " << faulty << " fehlerhaft.\n";
  return faulty == 0 ? 0 : 1;
}

void RunScramble(const std::string& in, const std::string& out) {
  // Reading and checking end before the write starts, so a refused IN leaves OUT untouched.
  WriteFileOrThrow(out, WriteScrambledLevelFile(ReadNamingLevels(in, false).levels));
}

void RunUnscramble(const std::string& in, const std::string& out) {
  WriteFileOrThrow(out, WritePlainLevelFile(ReadNamingLevels(in, true).levels));
}

std::string RunLink(const std::string& path, const std::string& level) {
  LevelCollection levels = LoadSourceLevels(path);
  // Only a missing LEVEL means the whole collection; the word "all" goes on to ParseLevelNumber,
  // which refuses it.
  if (level.empty()) return LevelLinkFragment(levels);
  const auto number =
      static_cast<std::size_t>(ParseLevelNumber(level, static_cast<int>(levels.size())));
  // Wraps the one level in a collection of its own, the form LevelLinkFragment takes.
  return LevelLinkFragment({levels[number - 1]});
}

}  // namespace quorbel
