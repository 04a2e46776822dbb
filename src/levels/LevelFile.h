#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "levels/FileAccess.h"
#include "levels/LevelCollection.h"

namespace quorbel {

// A level collection file (".lvl"): INI text, in a plain form (the editor reads and writes
// it) and a scrambled form (the editor writes it, the game reads it). Readers take the file's
// bytes and never fail: what they cannot use becomes the defaults, and a text without a
// usable level count gives no level.
//
// Layout: section "Anzahlen" key "Level" = N; sections "Level1" to "Level" N with the keys
// "Level" (the map), "Passwort", "Energie" and "Sprengung". A missing "Passwort" gives
// DefaultPassword(k); a missing map the empty text; missing or unreadable numbers 0. Numbers
// are cut to their low 8 bits (256 reads as 0, -1 as 255).

// What a reader found.
struct LevelFileContents {
  bool countFound = false;          // section "Anzahlen" holds a key "Level"
  std::int32_t declaredCount = 0;   // that key's integer, 0 when missing or not a number
  std::string countText;            // that key's value as written
  bool levelSectionsFound = false;  // the file has a section "Level1"
  // The plain file began with a UTF-8 byte order mark: a text editor saved it as UTF-8, and its
  // texts are UTF-8 rather than the code page's bytes.
  bool utf8Mark = false;
  // Levels 1 to N, read up to the first level whose section is missing: a count of
  // 2147483647 over a small file gives only the levels it holds sections for.
  LevelCollection levels;

  // The file names more levels than were read: level `levels.size() + 1` has no section.
  bool MissingLevels() const {
    return declaredCount > 0 && levels.size() < static_cast<std::size_t>(declaredCount);
  }
};

// The message for a file that names more levels than it holds, naming the first missing one.
std::optional<std::string> FindMissingLevel(const LevelFileContents& contents);

// Why the levels read cannot all be played: a level without a section, or one whose map
// cannot be laid, named by its number; nothing when every level can be laid.
std::optional<std::string> FindUnplayableLevel(const LevelFileContents& contents);

// The plain form, as the editor's "Laden" reads it. A UTF-8 byte order mark at the start (a
// text editor's) is skipped.
LevelFileContents ReadPlainLevelFile(std::string_view bytes);

// The scrambled form, as the game's "Level laden" reads it. The odd-numbered lines are filler
// and are skipped; every other line is unscrambled in chained and then positional mode. When
// that finds no level, or misses some, the file is read again with every line unscrambled
// (a text editor may have added a line), and the reading that finds more levels counts.
LevelFileContents ReadScrambledLevelFile(std::string_view bytes);

// The plain save. With the bytes of an existing file, its sections and keys are kept and the
// collection's keys replace theirs in place (a merge save), behind the file's byte order mark
// if it has one; with none, a new file of
// 3 + 6N lines. Control characters in a map or password cannot stand on a line and are
// written as "?".
std::string WritePlainLevelFile(const LevelCollection& levels, std::string_view existing = {});

// The scrambled save: the plain save of a new file, every line scrambled in positional and
// then chained mode and preceded by a filler line of 2 to 101 characters from the codes 40
// to 124, drawn from ProgramRandom(). A filler line that would read as a section header or a
// key of the format once unscrambled is drawn again, so a reader that unscrambles every line
// reads the file right too.
std::string WriteScrambledLevelFile(const LevelCollection& levels);

// Reads the file at `path` with `read` (ReadPlainLevelFile or ReadScrambledLevelFile). Nothing,
// with `problem` set, when the file cannot be read or the memory runs out while it is read:
// the caller keeps its state.
std::optional<LevelFileContents> ReadLevelFileAt(const std::string& path,
                                                 LevelFileContents (*read)(std::string_view),
                                                 FileProblem& problem);

// Whether the scrambled line `line`, unscrambled, reads as a section header or as a key of the
// format. The scrambled writer draws a filler line again while this holds, so that a reader
// that unscrambles every line finds only the file's own lines.
bool ReadsAsFormatLine(std::string_view line);

// The word every default password starts with.
inline constexpr char DefaultPasswordWord[] = "Komet";

// The password a level gets when its section has no key "Passwort": DefaultPasswordWord
// followed by the level number (1-based), "Komet1", "Komet2", ...
std::string DefaultPassword(int levelNumber);

}  // namespace quorbel
