#pragma once

#include <atomic>

#include "levels/LevelCollection.h"
#include "solver/Analysis.h"

namespace quorbel {

// The naive player: he thinks one sun ahead and no further. From where he stands he walks the
// shortest way (the fewest key presses of patient play) to a position with one sun fewer, or,
// with every sun taken, to the win, and commits to it; then he does the same again. Where
// several positions lie equally near he takes one of them at random. A level he wins in most
// runs is a walk; one where he ends stuck, with no sun (or, once they are all taken, the
// earth) left within reach, asks the player to look further ahead.
//
// Each of the runs draws its ties from a generator seeded with the run's number, so that the
// figures are the same on every machine. Like the analysis it holds no Qt and no global state.

struct NaivePlay {
  static constexpr int Runs = 10;
  int wins = 0;   // runs that won the level
  int stuck = 0;  // runs that ended where nothing more could be reached
  // The other runs (Runs - wins - stuck) were cut off by the budget.
  bool cancelled = false;
  double seconds = 0;
};

// Plays `level` (its map must be one FindMapProblem accepts; otherwise throws
// std::invalid_argument with a German sentence naming the problem) NaivePlay::Runs times.
// Each way to the next sun is searched with at most `budget.states` states; all runs together
// take at most `budget.seconds`, the first up to half of them and each later one its share of
// the rest. A run whose search runs out of either is cut off, and counted neither as won nor
// as stuck.
NaivePlay PlayNaively(const LevelEntry& level, const AnalysisBudget& budget,
                      const std::atomic<bool>* cancel = nullptr);

}  // namespace quorbel
