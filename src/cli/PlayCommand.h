#pragma once

#include <stdexcept>
#include <string>

#include "engine/GameEngineFwd.h"
#include "levels/LevelCollection.h"

namespace quorbel {

// A SOURCE, LEVEL or TAPE argument that cannot be used; the message says which and why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The levels named by SOURCE: the word "builtin" or a level collection file in either form.
// Throws UsageError when it cannot be read, holds no level, or a level's map cannot be laid.
LevelCollection LoadSourceLevels(const std::string& source);

// The number LEVEL names, 1 to `levelCount`; throws UsageError for anything else.
int ParseLevelNumber(const std::string& text, int levelCount);

// The level set named by SOURCE: the word "builtin" or a level collection file in either form.
// Throws UsageError when it cannot be read, holds no level, or a level's map cannot be laid.
void LoadSource(GameEngine& engine, const std::string& source);

// Lays level LEVEL (1-based, as "Gehe zu Level" starts it) of a set that LoadSource gave, so
// that every map can be laid. Throws UsageError when LEVEL is no level of the set.
void StartLevel(GameEngine& engine, const std::string& level);

// `quorbel-levels play SOURCE LEVEL TAPE`: the final state as one line of JSON.
// Throws UsageError or TapeError.
std::string RunPlay(const std::string& source, const std::string& level, const std::string& tape);

}  // namespace quorbel
