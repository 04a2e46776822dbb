// The cost of visiting one state of the solver's search against the rules alone. An iteration
// takes a state of built-in level 1 (its stardust makes states enough) reached by breadth-first
// search, copies it into the engine, presses one key and lets the moons settle (the baselines
// stop here), then packs the result (the cells that differ from the parent's), hashes it and
// looks it up in the table of visited states,
// adding it when it is new: BM_SolverExpand in a table that holds every state the keys reach
// already, BM_SolverFirstInsert in one that starts empty. BM_SolverMemory reports the memory of
// a search per state.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/BuiltinLevels.h"
#include "engine/GameEngine.h"
#include "levels/LevelFile.h"
#include "solver/PackedState.h"
#include "solver/Solver.h"
#include "solver/StateTable.h"

using namespace quorbel;
using namespace quorbel::solver;

namespace {

constexpr std::array<std::uint16_t, 6> Keys = {Key::Left, Key::Right, Key::Up,
                                               Key::Down, Key::Space, Key::Return};

struct Level {
  explicit Level(const LevelEntry& entry) : engine(Laid(host, entry)), layout(engine) {}

  static QuietEngine Laid(QuietHost& host, const LevelEntry& entry) {
    QuietEngine engine(host);
    engine.SetLevelSet({entry});
    engine.LevelNo = 0;
    engine.NextLevel();
    return engine;
  }

  // Key `key` on `state`, the moons settled; false when the attempt was lost.
  bool Press(const PlayState& state, unsigned key) {
    Apply(state, engine);
    host.lost = false;
    engine.FormKeyDown(Keys[key]);
    while (engine.Timer1() && !host.lost) engine.Steinefallen();
    return !host.lost;
  }

  // Packs the engine's state after a key on state `number`, `parent`, into `packed` and
  // inserts it into `table`, as the search does: unless the key led back to the parent.
  StateTable::Inserted Insert(StateTable& table, const PlayState& parent,
                              const std::uint64_t* parentWords, std::uint32_t number,
                              unsigned key) {
    if (!layout.PackChild(engine, parent, parentWords, packed.data())) return {number, false};
    return table.Insert(packed.data(), number, key);
  }

  QuietHost host;
  QuietEngine engine;
  StateLayout layout;
  std::vector<std::uint64_t> packed = std::vector<std::uint64_t>(layout.Words());
};

// States unpacked, with their packed words.
struct States {
  std::vector<PlayState> unpacked;
  std::vector<std::uint64_t> words;  // Words() of each in turn
};

// The first `count` states of a breadth-first search.
States ReachedStates(Level& level, std::uint32_t count) {
  StateTable table(level.layout.Bytes());
  level.layout.Pack(level.engine, level.packed.data());
  table.Insert(level.packed.data(), StateTable::NoParent, 0);
  const std::size_t words = level.layout.Words();
  States states;
  for (std::uint32_t next = 0; next < table.Size() && next < count; ++next) {
    states.words.resize(states.words.size() + words);
    std::uint64_t* const packed = &states.words[next * words];
    table.State(next, packed);
    states.unpacked.push_back(level.layout.Unpack(packed));
    for (unsigned key = 0; key < Keys.size(); ++key) {
      if (level.Press(states.unpacked.back(), key)) {
        level.Insert(table, states.unpacked.back(), packed, next, key);
      }
    }
  }
  return states;
}

constexpr std::uint32_t Parents = 20'000;

// Every key of every parent in turn, round and round.
class Expansions {
 public:
  explicit Expansions(const States& parents) : parents_(parents.unpacked), words_(parents.words) {}
  const PlayState& Parent() const { return parents_[parent_]; }
  const std::uint64_t* ParentWords() const {
    return &words_[parent_ * (words_.size() / parents_.size())];
  }
  std::uint32_t ParentNumber() const { return static_cast<std::uint32_t>(parent_); }
  unsigned Key() const { return key_; }
  // Goes on to the next key; true when every key of every parent has come.
  bool Next() {
    if (++key_ < Keys.size()) return false;
    key_ = 0;
    parent_ = (parent_ + 1) % parents_.size();
    return parent_ == 0;
  }

 private:
  const std::vector<PlayState>& parents_;
  const std::vector<std::uint64_t>& words_;
  std::size_t parent_ = 0;
  unsigned key_ = 0;
};

// Presses the key of `at` and inserts the result.
void ExpandOne(Level& level, StateTable& table, const Expansions& at) {
  if (level.Press(at.Parent(), at.Key())) {
    benchmark::DoNotOptimize(
        level.Insert(table, at.Parent(), at.ParentWords(), at.ParentNumber(), at.Key()));
  }
}

// Into a table that holds every state the keys reach already, as most lookups of a long
// search find: the figure does not depend on how many iterations the library runs.
void BM_SolverExpand(benchmark::State& state) {
  Level level(BuiltinLevelCollection()[0]);
  const States parents = ReachedStates(level, Parents);
  StateTable table(level.layout.Bytes());
  Expansions warm(parents);
  do ExpandOne(level, table, warm);
  while (!warm.Next());
  Expansions at(parents);
  for (auto _ : state) {
    ExpandOne(level, table, at);
    at.Next();
  }
  state.counters["states"] = static_cast<double>(table.Size());
}

// First inserts: the table starts empty again (outside the timing) after each round of every
// key of every parent.
void BM_SolverFirstInsert(benchmark::State& state) {
  Level level(BuiltinLevelCollection()[0]);
  const States parents = ReachedStates(level, Parents);
  auto table = std::make_unique<StateTable>(level.layout.Bytes());
  Expansions at(parents);
  for (auto _ : state) {
    ExpandOne(level, *table, at);
    if (at.Next()) {
      state.PauseTiming();
      table = std::make_unique<StateTable>(level.layout.Bytes());
      state.ResumeTiming();
    }
  }
}

// The key press and the moons settling alone.
void PressOnly(benchmark::State& state) {
  Level level(BuiltinLevelCollection()[0]);
  const States parents = ReachedStates(level, Parents);
  Expansions at(parents);
  for (auto _ : state) {
    benchmark::DoNotOptimize(level.Press(at.Parent(), at.Key()));
    benchmark::DoNotOptimize(level.engine.Playfield);
    at.Next();
  }
}

void BM_SolverExpand_Baseline(benchmark::State& state) {
  PressOnly(state);
}

void BM_SolverFirstInsert_Baseline(benchmark::State& state) {
  PressOnly(state);
}

// A field of stardust under a row of moons, with three suns and a walled-in earth: every dug
// cell may let a moon down, and no search ends before its budget.
LevelEntry SealedLevel() {
  std::string map(PlayfieldColumns * PlayfieldRows, '1');
  map.front() = '0';
  std::fill(map.begin() + 1, map.begin() + PlayfieldColumns, '2');
  map.back() = '6';
  map[map.size() - 2] = map[map.size() - 1 - PlayfieldColumns] = '4';
  for (const std::size_t sun : {55, 105, 203}) map[sun] = '3';
  return {map, "Dicht", 0, 0};
}

// The open levels of the solver's tests: a far sun, two and twenty suns across stardust, a
// field of moons over suns, vaults opened by charges, moons scattered in stardust.
const LevelCollection& OpenLevels() {
  static const LevelCollection levels = [] {
    FileProblem error;
    const auto contents = ReadLevelFileAt(QUORBEL_OPEN_LEVELS, ReadPlainLevelFile, error);
    if (!contents) throw std::runtime_error(FileProblemText(error));
    return contents->levels;
  }();
  return levels;
}

// The memory of a whole search per state visited: the states, their links, the hash index and
// the states waiting to be expanded. On the sealed field after 2^18 states, where the blocks of
// the table are full; on the open levels (level 1 to 6) when the search has solved them.
void BM_SolverMemory(benchmark::State& state) {
  SolveBudget budget;
  budget.shortest = state.range(1) != 0;
  const bool sealed = state.range(0) == 0;
  if (sealed) budget.states = std::uint64_t{1} << 18;
  const LevelEntry level =
      sealed ? SealedLevel() : OpenLevels().at(static_cast<std::size_t>(state.range(0) - 1));
  SolveOutcome outcome;
  for (auto _ : state) outcome = SolveLevel(level, budget);
  if (sealed ? outcome.states != budget.states : outcome.result != SolveResult::Solved) {
    state.SkipWithError(sealed ? "the search ended early" : "the search did not solve it");
  }
  state.counters["bytes_per_state"] = static_cast<double>(outcome.bytesPerState);
  state.counters["states"] = static_cast<double>(outcome.states);
}

}  // namespace

BENCHMARK(BM_SolverMemory)
    ->ArgNames({"level", "shortest"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolverExpand);
BENCHMARK(BM_SolverExpand_Baseline);
BENCHMARK(BM_SolverFirstInsert);
BENCHMARK(BM_SolverFirstInsert_Baseline);

BENCHMARK_MAIN();
