// The cost of the game's hot paths: a fall-timer tick at rest and with moons falling, one
// key press, and laying a level, and the tick at rest of the rules on the quiet host that the
// solver plays through. Each has a baseline that reads the same 240 cells in a plain loop, and
// each reports the heap allocations it makes per iteration.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "engine/QuietHost.h"
#include "levels/LevelCollection.h"
#include "support/AllocationCounter.h"

using namespace quorbel;

namespace {

// An engine with level `levelNo` of `levels` laid (the built-in set when empty).
struct Game {
  explicit Game(const LevelCollection& levels = {}) {
    if (levels.empty()) {
      engine.SetUpBuiltinLevels();
    } else {
      engine.SetLevelSet(levels);
    }
    engine.LevelNo = 0;
    engine.NextLevel();
  }
  HeadlessHost host;  // draws and plays nothing, so only the rules are measured
  GameEngine engine{host};
};

void ReportAllocations(benchmark::State& state, std::uint64_t allocations) {
  state.counters["allocs_per_iter"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Two full rows of moons over an empty playfield: 40 moons fall in the first tick.
LevelCollection FallingLevel() {
  std::string map = std::string(40, '2') + std::string(200, '5');
  map[220] = '0';
  map[239] = '6';
  return {LevelEntry{.Map = map, .Password = "Fall"}};
}

void BM_SteinefallenAtRest(benchmark::State& state) {
  Game game;
  game.engine.Steinefallen();
  if (game.engine.MoonMoved) state.SkipWithError("a moon moves on level 1");
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const AllocationScope scope;
    game.engine.Steinefallen();
    allocations += scope.Made();
  }
  ReportAllocations(state, allocations);
}

void BM_SteinefallenFalling(benchmark::State& state) {
  Game game(FallingLevel());
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const AllocationScope scope;
    game.engine.Steinefallen();
    allocations += scope.Made();
    state.PauseTiming();
    if (!game.engine.MoonMoved) state.SkipWithError("no moon fell");
    game.engine.LevelNo -= 1;
    game.engine.NextLevel();
    state.ResumeTiming();
  }
  ReportAllocations(state, allocations);
}

// The same tick on the quiet host: no yield, so nothing but the scan of the cells is left.
void BM_QuietSteinefallenAtRest(benchmark::State& state) {
  QuietHost host;
  QuietEngine engine(host);
  engine.SetUpBuiltinLevels();
  engine.LevelNo = 0;
  engine.NextLevel();
  engine.Steinefallen();
  if (engine.MoonMoved) state.SkipWithError("a moon moves on level 1");
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const AllocationScope scope;
    engine.Steinefallen();
    allocations += scope.Made();
  }
  ReportAllocations(state, allocations);
}

// The player of level 1 digs one cell down, then walks up and down between the two cells.
void BM_FormKeyDownStep(benchmark::State& state) {
  Game game;
  bool down = true;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const AllocationScope scope;
    game.engine.FormKeyDown(down ? Key::Down : Key::Up);
    allocations += scope.Made();
    down = !down;
  }
  if (game.engine.PlayerX != 64) state.SkipWithError("the player left his column");
  ReportAllocations(state, allocations);
}

void BM_NextLevel(benchmark::State& state) {
  Game game;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const AllocationScope scope;
    game.engine.LevelNo = 0;
    game.engine.NextLevel();
    allocations += scope.Made();
  }
  ReportAllocations(state, allocations);
}

// The floor for all four: the 240 visible cells of level 1 read once in scan order.
void ReadCells(benchmark::State& state) {
  Game game;
  const PlayfieldGrid& grid = game.engine.Playfield;
  for (auto _ : state) {
    int sum = 0;
    for (int r = PlayfieldRows - 1; r >= 0; --r) {
      for (int c = PlayfieldColumns - 1; c >= 0; --c) {
        benchmark::DoNotOptimize(grid);
        sum += grid(c, r);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK(BM_SteinefallenAtRest);
BENCHMARK(BM_QuietSteinefallenAtRest);
BENCHMARK(BM_SteinefallenFalling);
BENCHMARK(BM_FormKeyDownStep);
BENCHMARK(BM_NextLevel);
BENCHMARK(ReadCells)->Name("BM_SteinefallenAtRest_Baseline");
BENCHMARK(ReadCells)->Name("BM_QuietSteinefallenAtRest_Baseline");
BENCHMARK(ReadCells)->Name("BM_SteinefallenFalling_Baseline");
BENCHMARK(ReadCells)->Name("BM_FormKeyDownStep_Baseline");
BENCHMARK(ReadCells)->Name("BM_NextLevel_Baseline");

BENCHMARK_MAIN();
