#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "levels/LevelCollection.h"
#include "solver/StatePool.h"

namespace quorbel {

// The level solver: searches the states of patient play for a way to win a level.
//
// Patient play: after each key press (an arrow key, Space or Return) the moons move until the
// fall timer goes off, as '*' in a tape does, and only then comes the next key. Escape and
// password jumps are never used. A key press that loses the attempt (a moon hits the player, a
// blast destroys a sun or the earth) ends its branch. A state is everything the rules read
// between two keys: the playfield, the player's cell, the suns, charges and fields left, the
// waiting charge and the active field; equal states are visited once. The search plays the
// engine's own rules (QuietEngine), so its tapes replay on `quorbel-levels play`.
//
// The solver holds no Qt and no global state: a worker thread may call SolveLevel while
// others call it too, and poll or cancel it through the arguments below.

// How much a search of patient play (the solver's or the analysis's) may spend before it
// answers "unknown".
struct SearchBudget {
  // A state costs at most 160 bytes, so the default limit keeps a search under 4 GiB.
  static constexpr std::uint64_t DefaultStates = 20'000'000;

  double seconds = 60.0;
  std::uint64_t states = DefaultStates;  // distinct states at most
};

// The solver's budget, and how it searches.
struct SolveBudget : SearchBudget {
  // A* on the keys pressed plus a lower bound of the keys still needed, so that a tape found
  // has the fewest key presses possible under patient play; otherwise best-first on the suns
  // left and the distance to the nearest sun (or to the earth once all are collected), which
  // finds a tape fast.
  bool shortest = false;
  // Searches that run side by side draw their states from one pool (each still at most
  // `states`); null: the search has `states` to itself.
  StatePool* pool = nullptr;
};

enum class SolveResult {
  Solved,      // the tape wins the level
  Unsolvable,  // every state of patient play was visited and none wins: a proof for
               // patient play (a player who moves while moons fall has more options)
  Unknown,     // the budget ran out, or the search was cancelled, first
};

// What SolveLevel reports while it runs and when it ends.
struct SolveProgress {
  std::uint64_t states = 0;  // distinct states visited so far
  double seconds = 0;        // since the search started
};

struct SolveOutcome {
  SolveResult result = SolveResult::Unknown;
  std::string tape;  // in the grammar of `play`, e.g. "R* D* L": empty unless solved
  int keys = 0;      // key presses in the tape
  std::uint64_t states = 0;
  double seconds = 0;
  bool cancelled = false;  // Unknown because `cancel` was set
  // Unknown because the other searches of the pool held the states it needed: solve it
  // again once they are done.
  bool yielded = false;
  std::uint64_t bytesPerState = 0;  // memory of the state tables at the end, per state
};

// Searches `level` (its map must be one FindMapProblem accepts; otherwise throws
// std::invalid_argument with a German sentence naming the problem) within `budget`.
// `cancel` may be null; when another thread sets it, the search stops within a few
// milliseconds and answers Unknown with `cancelled`. `progress` may be empty; it is called on
// the searching thread at the start and about every 100 ms, and must return quickly. The
// search's memory goes back to the system after it returns, on a thread of its own.
SolveOutcome SolveLevel(const LevelEntry& level, const SolveBudget& budget,
                        const std::atomic<bool>* cancel = nullptr,
                        const std::function<void(const SolveProgress&)>& progress = {});

// "solved", "unsolvable" or "unknown", as `quorbel-levels solve` prints it.
const char* ResultName(SolveResult result);

}  // namespace quorbel
