/*
 * Checks a level's map and sets up a search: the laid level's layout sizes the table and buffers,
 * then the start goes in as first state.
 */
#include "solver/SearchSetup.h"

#include <algorithm>
#include <stdexcept>

#include "levels/LevelMap.h"

namespace quorbel::solver {

void SearchSetup::ThrowForBadMap(const LevelEntry& level) {
  if (const auto problem = FindMapProblem(level.Map)) {
    throw std::invalid_argument(DescribeMapProblem(*problem));
  }
}

// Members initialize in declaration order, so play_ must stay declared before the three members
// sized from its layout.
SearchSetup::SearchSetup(const LevelEntry& level, const SearchBudget& budget,
                         const std::atomic<bool>* cancel,
                         const std::function<void(const SolveProgress&)>& progress)
    : maxStates_(std::min<std::uint64_t>(budget.states, StateTable::MaxStates)),
      clock_(budget.seconds, cancel, progress),
      play_(level),
      table_(play_.Layout().Bytes()),
      fromWords_(play_.Layout().Words()),
      packed_(play_.Layout().Words()) {
  play_.Layout().Pack(play_.Engine(), packed_.data());
  // The solver's walk back along parents ends at NoParent, so it never reads this key 0.
  table_.Insert(packed_.data(), StateTable::NoParent, 0);
}

}  // namespace quorbel::solver
