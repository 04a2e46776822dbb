// How soon a search answers when the editor cancels it. The search runs on a thread of its
// own, as under the editor's "Lösbar?"; once its progress shows the given number of states
// visited, the benchmark's thread sets the cancel and measures the time until the search
// returns, the freeing of its memory included, since the editor waits for that too. The
// default search (on a field of stardust under moons with a walled-in earth), the shortest
// search and the analysis (on built-in level 1) never end on their own before that.
//
// The sizes lie between two growths of the table's index and at one: the index's 256
// segments grow at three quarters full, all at about 3 * 2^k * 1024 states. scripts/bench
// (scripts/bench-solver) prints the slowest answer against its goal of 50 ms.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/BuiltinLevels.h"
#include "levels/PlayfieldGeometry.h"
#include "solver/Analysis.h"
#include "solver/Solver.h"

using namespace quorbel;

namespace {

using Progress = std::function<void(const SolveProgress&)>;
// Runs one search with the cancel and the progress given; true when it was cancelled.
using CancellableSearch = std::function<bool(const std::atomic<bool>*, const Progress&)>;

// The player in the top left corner, a row of moons beside him above a field of stardust, and
// the earth in the bottom right corner behind walls: every dug cell may let a moon down, and
// the earth is never reached.
LevelEntry WalledInEarth() {
  std::string map = "0" + std::string(PlayfieldColumns - 1, '2') +
                    std::string(PlayfieldColumns * (PlayfieldRows - 1), '1');
  map.back() = '6';
  map[map.size() - 2] = '4';
  map[map.size() - 1 - PlayfieldColumns] = '4';
  return {map, "Zu", 0, 0};
}

// Seconds from setting the cancel, once the search has visited `states`, until it returns;
// negative when the search ended first or was not cancelled.
double SecondsToCancel(const CancellableSearch& search, std::uint64_t states) {
  std::atomic<bool> cancel{false};
  std::mutex mutex;
  std::condition_variable changed;
  std::uint64_t visited = 0;
  bool ended = false, cancelled = false;
  std::thread worker([&] {
    const bool wasCancelled = search(&cancel, [&](const SolveProgress& progress) {
      const std::lock_guard lock(mutex);
      visited = progress.states;
      changed.notify_one();
    });
    const std::lock_guard lock(mutex);
    ended = true;
    cancelled = wasCancelled;
    changed.notify_one();
  });
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return ended || visited >= states; });
  }
  const auto set = std::chrono::steady_clock::now();
  cancel = true;
  worker.join();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - set;
  return cancelled ? seconds.count() : -1;
}

void MeasureCancel(benchmark::State& state, const CancellableSearch& search) {
  const auto states = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) {
    const double seconds = SecondsToCancel(search, states);
    if (seconds < 0) {
      state.SkipWithError("the search ended before it was cancelled");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

SolveBudget Unbounded(bool shortest) {
  SolveBudget budget;
  budget.seconds = 1e6;
  budget.states = 100'000'000;
  budget.shortest = shortest;
  return budget;
}

void BM_CancelSearch(benchmark::State& state) {
  const LevelEntry level = WalledInEarth();
  MeasureCancel(state, [&](const std::atomic<bool>* cancel, const Progress& progress) {
    return SolveLevel(level, Unbounded(false), cancel, progress).cancelled;
  });
}

void BM_CancelShortestSearch(benchmark::State& state) {
  const LevelEntry level = BuiltinLevelCollection()[0];
  MeasureCancel(state, [&](const std::atomic<bool>* cancel, const Progress& progress) {
    return SolveLevel(level, Unbounded(true), cancel, progress).cancelled;
  });
}

void BM_CancelAnalysis(benchmark::State& state) {
  const LevelEntry level = BuiltinLevelCollection()[0];
  const AnalysisBudget budget{1e6, 100'000'000};
  MeasureCancel(state, [&](const std::atomic<bool>* cancel, const Progress& progress) {
    return AnalyseLevel(level, budget, cancel, progress).cancelled;
  });
}

// Between two growths of the index and at one. Each run is a search of its own of some
// seconds: two runs a size.
void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("states")
      ->Arg(1'000'000)
      ->Arg(3 * 1024 * 1024)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(2)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_CancelSearch)->Apply(Sizes);
BENCHMARK(BM_CancelShortestSearch)->Apply(Sizes);
// The analysis, the fastest to grow, also at the next growth.
BENCHMARK(BM_CancelAnalysis)->Apply(Sizes)->Arg(6 * 1024 * 1024);

BENCHMARK_MAIN();
