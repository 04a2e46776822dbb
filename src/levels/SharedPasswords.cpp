/*
 * Finds shadowed levels in two passes, because the last holder of a password is known only after
 * all levels have been seen.
 */
#include "levels/SharedPasswords.h"

#include <map>
#include <string>

namespace quorbel {

std::vector<HiddenByPassword> FindHiddenByPassword(const LevelCollection& levels) {
  std::map<std::string, int> lastWith;  // password -> the last level that has it
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Later levels overwrite earlier ones: passwords A, B, A leave A at 3 and B at 2, so only
    // level 1 is reported, as {1, 3}.
    lastWith[levels[i].Password] = static_cast<int>(i) + 1;
  }
  std::vector<HiddenByPassword> hidden;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const int reached = lastWith.at(levels[i].Password);
    if (reached != number) hidden.push_back({number, reached});
  }
  return hidden;
}

}  // namespace quorbel
