#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "levels/LevelCollection.h"
#include "solver/Solver.h"

namespace quorbel {

// The analysis of a level: how much of a puzzle it is, measured on the whole graph of the
// states of patient play (as the solver plays it: after each key the moons move until the
// timer goes off; Escape and password jumps are never used; a key that loses ends its
// branch). It visits every state reachable from the start, breadth first, and then walks the
// keys backwards from the states where a key wins, so that it knows for every state whether
// the level can still be won from it.
//
// Like the solver it holds no Qt and no global state, and may run on any thread.

// How much an analysis may spend before it answers incomplete.
using AnalysisBudget = SearchBudget;

struct LevelAnalysis {
  // Every reachable state was visited within the budget; otherwise the figures marked
  // "complete only" below are 0 and mean nothing.
  bool complete = false;
  bool cancelled = false;           // incomplete because `cancel` was set
  std::uint64_t states = 0;         // reachable states (visited so far when incomplete)
  std::uint64_t winning = 0;        // complete only: states from which the level can be won
  std::uint64_t dead = 0;           // complete only: reachable states from which it cannot
  int firstChoices = 0;             // complete only: keys at the start that change the state
                                    // without losing
  int firstKeys = 0;                // complete only: those of them after which it can be won
  std::optional<int> shortestKeys;  // the fewest key presses that win; breadth first, so
                                    // exact whenever a win was found, complete or not
  double seconds = 0;
};

// Analyses `level` (its map must be one FindMapProblem accepts; otherwise throws
// std::invalid_argument with a German sentence naming the problem) within `budget`.
// `cancel` and `progress` work as for SolveLevel. The analysis's memory goes back to the system
// after it returns, on a thread of its own.
LevelAnalysis AnalyseLevel(const LevelEntry& level, const AnalysisBudget& budget,
                           const std::atomic<bool>* cancel = nullptr,
                           const std::function<void(const SolveProgress&)>& progress = {});

// What the solver answered for the level with one charge (field) fewer; nothing when the
// level has none. Unsolvable means the level needs all it has of them, Solved that one is
// spare.
struct LevelNeeds {
  std::optional<SolveResult> oneChargeFewer;
  std::optional<SolveResult> oneFieldFewer;
};

// Solves `level` with one charge fewer and with one field fewer, each with the default
// search within `budget` (its `shortest` is ignored).
LevelNeeds FindNeeds(const LevelEntry& level, const SolveBudget& budget,
                     const std::atomic<bool>* cancel = nullptr);

}  // namespace quorbel
