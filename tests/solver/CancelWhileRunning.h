#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "solver/PatientPlay.h"
#include "solver/SearchClock.h"
#include "solver/Solver.h"

namespace quorbel {

// A cancel that comes while a search runs, as the editor's "Abbrechen" does: set by the
// search's first report after the start, about 100 ms in. Pass Cancel() and Progress() to
// the search.
class CancelWhileRunning {
 public:
  const std::atomic<bool>* Cancel() const { return &cancel_; }

  std::function<void(const SolveProgress&)> Progress() {
    return [this](const SolveProgress& progress) {
      if (progress.states == 1 || cancel_) return;  // the report at the start
      statesAtCancel_ = progress.states;
      cancel_ = true;
    };
  }

  // The states the search had when the cancel came: 0 when it never came.
  std::uint64_t StatesAtCancel() const { return statesAtCancel_; }
  // The most states the search may have when it stops at its next look after the cancel.
  std::uint64_t MostStatesAtStop() const {
    return statesAtCancel_ +
           solver::SearchClock::ExpansionsBetweenLooks * solver::SearchKeys.size();
  }

 private:
  std::atomic<bool> cancel_{false};
  std::uint64_t statesAtCancel_ = 0;
};

}  // namespace quorbel
