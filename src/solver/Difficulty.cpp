/*
 * Combines a level's analysis and naive-run counts into one weighted score, or gives nothing when
 * either is inconclusive.
 */
#include "solver/Difficulty.h"

#include <algorithm>

namespace quorbel {

std::optional<double> Difficulty(const LevelAnalysis& analysis, const NaivePlay& naive) {
  if (!analysis.complete || !analysis.shortestKeys || naive.wins + naive.stuck < NaivePlay::Runs) {
    return std::nullopt;
  }
  const double stuck = static_cast<double>(naive.stuck) / NaivePlay::Runs;
  const double dead = static_cast<double>(analysis.dead) / static_cast<double>(analysis.states);
  // The cap keeps this share at 1 or below: 60 keys add 1.5 points, 300 add 3.
  const double keys =
      static_cast<double>(std::min(*analysis.shortestKeys, LongestKeys)) / LongestKeys;
  return 4 * stuck + 3 * dead + 3 * keys;
}

}  // namespace quorbel
