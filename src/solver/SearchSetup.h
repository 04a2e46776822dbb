#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "levels/LevelCollection.h"
#include "solver/PatientPlay.h"
#include "solver/SearchClock.h"
#include "solver/StateTable.h"

namespace quorbel::solver {

// What every search of patient play (the solver's, the analysis's) starts from: its clock, the
// level laid for play, and the table of states seen, holding the start as state 0, with room
// for the state being expanded and the state just reached.
class SearchSetup {
 public:
  // Throws std::invalid_argument with the German sentence of the problem when FindMapProblem
  // refuses the map of `level`, before anything is laid.
  static void ThrowForBadMap(const LevelEntry& level);

 protected:
  // `level` must be one ThrowForBadMap accepts; `cancel` and `progress` work as for SolveLevel.
  SearchSetup(const LevelEntry& level, const SearchBudget& budget, const std::atomic<bool>* cancel,
              const std::function<void(const SolveProgress&)>& progress);

  const std::uint64_t maxStates_;  // the budget's states, at most what the table can number
  SearchClock clock_;
  PatientPlay play_;
  StateTable table_;
  std::vector<std::uint64_t> fromWords_;  // the state being expanded
  std::vector<std::uint64_t> packed_;     // the state just reached
};

}  // namespace quorbel::solver
