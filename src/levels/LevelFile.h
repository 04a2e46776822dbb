#pragma once

#include <string>
#include <string_view>

#include "LevelCollection.h"

// A level collection file (".lvl"): INI text, in a plain form (the editor reads and writes
// it) and a scrambled form (the editor writes it, the game reads it). Readers take the file's
// bytes and never fail: what they cannot use becomes the defaults, and a text without a
// usable level count gives an empty collection.

// The plain form, as the editor's "Laden" reads it.
LevelCollection ReadPlainLevelFile(std::string_view bytes);

// The scrambled form, as the game's "Level laden" reads it: the odd-numbered filler lines are
// skipped, every other line is unscrambled in chained and then positional mode.
LevelCollection ReadScrambledLevelFile(std::string_view bytes);

// The plain save. With the bytes of an existing file, its sections and keys are kept and the
// collection's keys replace theirs in place (a merge save); with none, a new file.
std::string WritePlainLevelFile(const LevelCollection& levels, std::string_view existing = {});

// The scrambled save: a filler line from ProgramRandom() before every scrambled line.
std::string WriteScrambledLevelFile(const LevelCollection& levels);

// The password a level gets when its section has no key "Passwort": a fixed word followed by
// the level number (1-based).
std::string DefaultPassword(int levelNumber);
