#pragma once

#include <vector>

#include "levels/LevelCollection.h"

namespace quorbel {

// A level that a jump by password cannot reach: it has the password of a later level, and the
// jump starts the last level whose password matches (every level is compared, the highest
// number wins). Numbers from 1.
struct HiddenByPassword {
  int level;         // the level the jump does not reach
  int reachedLevel;  // the last level with its password, which the jump starts instead

  friend bool operator==(const HiddenByPassword&, const HiddenByPassword&) = default;
};

// Every level of `levels` whose password a later level has too, in level order. Passwords are
// compared exactly, byte for byte, as the jump compares them.
std::vector<HiddenByPassword> FindHiddenByPassword(const LevelCollection& levels);

}  // namespace quorbel
