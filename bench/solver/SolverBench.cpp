// The cost of visiting one state of the solver's search against the rules alone. An iteration
// takes a state of built-in level 1 (its stardust makes states enough) reached by breadth-first
// search, copies it into the engine, presses one key and lets the moons settle (the baseline stops
// here), then packs the result, hashes it and looks it up in the table of visited states, adding it
// when it is new. BM_SolverMemory reports the memory of a search per state.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "engine/BuiltinLevels.h"
#include "engine/GameEngine.h"
#include "solver/PackedState.h"
#include "solver/Solver.h"
#include "solver/StateTable.h"

using namespace quorbel;
using namespace quorbel::solver;

namespace {

constexpr std::array<std::uint16_t, 6> Keys = {Key::Left, Key::Right, Key::Up,
                                               Key::Down, Key::Space, Key::Return};

struct Level {
  Level() {
    engine.SetLevelSet({BuiltinLevelCollection()[0]});
    engine.LevelNo = 0;
    engine.NextLevel();
    start = PlayStateOf(engine);
  }

  // Key `key` on `state`, the moons settled; false when the attempt was lost.
  bool Press(const PlayState& state, unsigned key) {
    Apply(state, engine);
    host.lost = false;
    engine.FormKeyDown(Keys[key]);
    while (engine.Timer1() && !host.lost) engine.Steinefallen();
    return !host.lost;
  }

  QuietHost host;
  QuietEngine engine{host};
  PlayState start;
};

// The first `count` states of a breadth-first search, unpacked.
std::vector<PlayState> ReachedStates(Level& level, std::uint32_t count) {
  StateTable table;
  table.Insert(Pack(level.engine), StateTable::NoParent, 0);
  std::vector<PlayState> states;
  for (std::uint32_t next = 0; next < table.Size() && states.size() < count; ++next) {
    PlayState state = level.start;
    Unpack(table.State(next), state);
    states.push_back(state);
    for (unsigned key = 0; key < Keys.size(); ++key) {
      if (level.Press(state, key)) table.Insert(Pack(level.engine), next, key);
    }
  }
  return states;
}

constexpr std::uint32_t Parents = 20'000;

void BM_SolverExpand(benchmark::State& state) {
  Level level;
  const std::vector<PlayState> parents = ReachedStates(level, Parents);
  StateTable table;
  std::size_t parent = 0;
  unsigned key = 0;
  for (auto _ : state) {
    if (level.Press(parents[parent], key)) {
      benchmark::DoNotOptimize(
          table.Insert(Pack(level.engine), static_cast<std::uint32_t>(parent), key));
    }
    if (++key == Keys.size()) {
      key = 0;
      parent = (parent + 1) % parents.size();
    }
  }
  state.counters["states"] = table.Size();
}

void BM_SolverExpand_Baseline(benchmark::State& state) {
  Level level;
  const std::vector<PlayState> parents = ReachedStates(level, Parents);
  std::size_t parent = 0;
  unsigned key = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(level.Press(parents[parent], key));
    benchmark::DoNotOptimize(level.engine.Playfield);
    if (++key == Keys.size()) {
      key = 0;
      parent = (parent + 1) % parents.size();
    }
  }
}

// A field of stardust with three suns and a walled-in earth: no search ends before its budget.
LevelEntry SealedLevel() {
  std::string map(PlayfieldColumns * PlayfieldRows, '1');
  map.front() = '0';
  map.back() = '6';
  map[map.size() - 2] = map[map.size() - 1 - PlayfieldColumns] = '4';
  for (const std::size_t sun : {55, 105, 203}) map[sun] = '3';
  return {map, "Dicht", 0, 0};
}

// The memory of a whole search per state visited: the states, their links, the hash index and
// the states waiting to be expanded, after 2^18 states, where the blocks of the table are full.
void BM_SolverMemory(benchmark::State& state) {
  SolveBudget budget;
  budget.states = std::uint64_t{1} << 18;
  budget.shortest = state.range(0) != 0;
  const LevelEntry level = SealedLevel();
  SolveOutcome outcome;
  for (auto _ : state) outcome = SolveLevel(level, budget);
  if (outcome.states != budget.states) state.SkipWithError("the search ended early");
  state.counters["bytes_per_state"] = static_cast<double>(outcome.bytesPerState);
}

}  // namespace

BENCHMARK(BM_SolverMemory)
    ->ArgName("shortest")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolverExpand);
BENCHMARK(BM_SolverExpand_Baseline);

BENCHMARK_MAIN();
