#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

#include "solver/Solver.h"

namespace quorbel::solver {

// The clock of one search (the solver's or the analysis's): the seconds since it started,
// whether it must stop because it was cancelled or its seconds are up, and its progress
// reports, at the start and about every 100 ms.
class SearchClock {
 public:
  using Progress = std::function<void(const SolveProgress&)>;

  // `cancel` may be null, `progress` empty; both must outlive the clock.
  SearchClock(double seconds, const std::atomic<bool>* cancel, const Progress& progress)
      : seconds_(seconds), cancel_(cancel), progress_(progress) {}

  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  }

  // Looked at between expansions, not after each (reading the clock costs): true when the
  // search must stop. Reports progress when a report is due.
  bool OutOfTime(std::uint64_t states) {
    if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) {
      cancelled_ = true;
      return true;
    }
    const double seconds = Seconds();
    if (seconds - reported_ >= SecondsBetweenReports) Report(states);
    return seconds >= seconds_;
  }

  void Report(std::uint64_t states) {
    reported_ = Seconds();
    if (progress_) progress_({states, reported_});
  }

  bool Cancelled() const { return cancelled_; }

  static constexpr std::uint32_t ExpansionsBetweenLooks = 256;

 private:
  static constexpr double SecondsBetweenReports = 0.1;

  const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  double seconds_;
  const std::atomic<bool>* cancel_;
  const Progress& progress_;
  double reported_ = 0;
  bool cancelled_ = false;
};

}  // namespace quorbel::solver
