#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/GameEngine.h"
#include "engine/Tape.h"
#include "solver/FreedMemory.h"
#include "solver/KeyBound.h"
#include "solver/PackedState.h"
#include "solver/SearchSetup.h"

namespace quorbel {

namespace {

using solver::KeyBound;
using solver::PlayState;
using solver::PressResult;
using solver::SearchKeys;
using solver::StateLayout;
using solver::StateTable;

constexpr int CellCount = PlayfieldColumns * PlayfieldRows;

// Walks from the player's cell: for each cell the steps to it, where a moon in the way costs
// `detour` steps more (it may fall or be pushed away) and a wall too when a charge is at hand
// (detour 0: neither can be passed). Cells that cannot be reached keep Unreached. The walk
// runs on the grid with its ring, which it never enters, so that a step needs no test of the
// edges.
class Walk {
 public:
  static constexpr int Unreached = 1 << 20;

  Walk(const QuietEngine& engine, int detour) {
    steps_.fill(Unreached);
    const bool blast = engine.ChargesLeft > 0 || engine.ChargeCol > -1;
    const auto moonCost = static_cast<std::uint8_t>(detour > 0 ? 1 + detour : 0);
    const auto wallCost = static_cast<std::uint8_t>(detour > 0 && blast ? 1 + detour : 0);
    std::array<std::uint8_t, GridCells> cost{};  // 0: never entered, so the ring keeps it
    const PlayfieldGrid::Cells& cells = engine.Playfield.AllCells();
    for (int c = 0; c < PlayfieldColumns; ++c) {
      for (int r = 0; r < PlayfieldRows; ++r) {
        const auto at = static_cast<std::size_t>(PlayfieldGrid::Index(c, r));
        cost[at] = cells[at] == CellMoon ? moonCost : cells[at] == CellWall ? wallCost : 1;
      }
    }
    // Dial's buckets: a cell's steps are final when it is first reached, since the cost of a
    // step depends only on the cell stepped into, and a step costs at most 1 + detour.
    std::array<std::array<std::uint16_t, GridCells>, Buckets> queue;
    std::array<int, Buckets> head{}, tail{};
    const int start = PlayfieldGrid::Index(engine.PlayerX / TileSize, engine.PlayerY / TileSize);
    steps_[static_cast<std::size_t>(start)] = 0;
    queue[0][static_cast<std::size_t>(tail[0]++)] = static_cast<std::uint16_t>(start);
    int waiting = 1;
    for (int distance = 0; waiting > 0; ++distance) {
      auto& bucket = queue[static_cast<std::size_t>(distance % Buckets)];
      int& first = head[static_cast<std::size_t>(distance % Buckets)];
      int& end = tail[static_cast<std::size_t>(distance % Buckets)];
      for (; first < end; ++first) {
        const int cell = bucket[static_cast<std::size_t>(first)];
        --waiting;
        for (const int next : {cell - 1, cell + 1, cell - GridRows, cell + GridRows}) {
          const auto at = static_cast<std::size_t>(next);
          if (cost[at] == 0 || steps_[at] != Unreached) continue;
          steps_[at] = distance + cost[at];
          const auto to = static_cast<std::size_t>((distance + cost[at]) % Buckets);
          queue[to][static_cast<std::size_t>(tail[to]++)] = static_cast<std::uint16_t>(next);
          ++waiting;
        }
      }
      first = end = 0;
    }
  }

  int To(int c, int r) const {
    return steps_[static_cast<std::size_t>(PlayfieldGrid::Index(c, r))];
  }

 private:
  static constexpr int Buckets = 16;
  static constexpr int GridRows = PlayfieldGrid::GridRows;
  static constexpr int GridCells = PlayfieldGrid::GridColumns * GridRows;
  std::array<int, GridCells> steps_;
};

// The best-first measure of a state, lower is better. Suns count first: those the player can walk
// to now, and, as if they were many more, those that moons or walls shut in (and the earth, when it
// is shut in), so that an order of collecting that shuts them in is left behind early. Then, added
// up, twice the steps to the nearest sun (or to the earth once every sun is collected) and the
// stardust cells dug so far: a step through stardust towards the sun digs one cell and comes one
// step nearer, so it lowers the measure and the search walks straight across open stardust instead
// of trying every pattern of dug cells. In a step, a moon or a wall in the way counts as a detour
// (a wall only while a charge is at hand): a way on even when everything is shut in. The dug cells
// keep the search from wandering: every cell dug or not makes a state of its own, and a way back
// over cells already free costs nothing. A state in which a sun or the earth cannot be reached even
// with detours is walled in for good; it comes last (the search still visits it, so that
// "unsolvable" stays a proof).
int Measure(const QuietEngine& engine) {
  constexpr int Detour = 8;
  constexpr int Far = CellCount * (Detour + 1);  // more steps than any walk takes
  constexpr int ShutInWeight = 4;
  constexpr int StepWeight = 2;
  constexpr int Hopeless = 1 << 16;
  if (engine.EarthCol < 0) return std::numeric_limits<int>::max();
  const Walk open(engine, 0);
  const Walk around(engine, Detour);
  int shutIn = 0, nearest = Far, dust = 0;
  bool hopeless = false;
  const auto visit = [&](int c, int r) {
    shutIn += open.To(c, r) == Walk::Unreached;
    hopeless = hopeless || around.To(c, r) == Walk::Unreached;
  };
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; ++r) {
      const CellKind kind = engine.Playfield(c, r);
      dust += kind == CellStardust;
      if (kind != CellSun) continue;
      visit(c, r);
      nearest = std::min(nearest, around.To(c, r));
    }
  }
  visit(engine.EarthCol, engine.EarthRow);
  if (engine.SunsLeft == 0) nearest = around.To(engine.EarthCol, engine.EarthRow);
  const int suns = engine.SunsLeft + ShutInWeight * shutIn + (hopeless ? Hopeless : 0);
  return suns * (StepWeight * Far + CellCount + 1) + StepWeight * std::min(nearest, Far) +
         (CellCount - dust);
}

// The states still to expand, in one bucket per priority, lowest first and within a bucket
// in the order they came. Best-first the priority is the measure; for the shortest search it
// is the keys so far plus the bound of the keys left, the deeper state first among equals (it
// is nearer to a win), and a state is pushed again when a shorter way to it turns up: the
// older entry is then stale.
class Frontier {
 public:
  static constexpr std::int64_t DepthSpan = std::int64_t{1} << 16;

  static std::int64_t ShortestPriority(int keysSoFar, int keysLeft) {
    return (keysSoFar + keysLeft) * DepthSpan + (DepthSpan - 1 - keysSoFar);
  }
  static int KeysSoFar(std::int64_t priority) {
    return static_cast<int>(DepthSpan - 1 - priority % DepthSpan);
  }

  void Push(std::uint32_t state, std::int64_t priority) { buckets_[priority].push_back(state); }

  // The next state to expand and its priority; false when none is left.
  bool Pop(std::uint32_t& state, std::int64_t& priority) {
    if (buckets_.empty()) return false;
    const auto lowest = buckets_.begin();
    priority = lowest->first;
    state = lowest->second.front();
    lowest->second.pop_front();
    if (lowest->second.empty()) buckets_.erase(lowest);
    return true;
  }

  std::uint64_t Bytes() const {
    std::uint64_t bytes = 0;
    for (const auto& bucket : buckets_)
      bytes += sizeof(bucket) + bucket.second.size() * sizeof(std::uint32_t);
    return bytes;
  }

 private:
  std::map<std::int64_t, std::deque<std::uint32_t>> buckets_;
};

// A search's place in a pool of states, left when the search ends.
class PoolMembership {
 public:
  explicit PoolMembership(StatePool& pool) : pool_(pool), member_(pool.Join()) {}
  ~PoolMembership() { pool_.Leave(member_); }
  PoolMembership(const PoolMembership&) = delete;
  PoolMembership& operator=(const PoolMembership&) = delete;

  StatePool::Grant Take(std::uint64_t& count) { return pool_.Take(member_, count); }

 private:
  StatePool& pool_;
  std::size_t member_;
};

class Search : solver::SearchSetup {
 public:
  Search(const LevelEntry& level, const SolveBudget& budget, const std::atomic<bool>* cancel,
         const std::function<void(const SolveProgress&)>& progress)
      : SearchSetup(level, budget, cancel, progress),
        engine_(play_.Engine()),
        layout_(play_.Layout()) {
    if (budget.pool != nullptr) pool_.emplace(*budget.pool);
    if (budget.shortest) {
      bound_.emplace();
      depths_.push_back(0);
      frontier_.Push(
          0, Frontier::ShortestPriority(0, bound_->Keys(engine_, bound_->GoalsOf(engine_))));
    } else {
      frontier_.Push(0, Measure(engine_));
    }
  }

  SolveOutcome Run() {
    clock_.Report(table_.Size());
    if (!Reserve()) return Finish();
    std::uint32_t expansions = 0;
    std::uint32_t state = 0;
    std::int64_t priority = 0;
    while (frontier_.Pop(state, priority)) {
      if (++expansions % solver::SearchClock::ExpansionsBetweenLooks == 0 &&
          clock_.OutOfTime(table_.Size())) {
        return Finish();
      }
      int keys = 0;
      if (bound_) {
        keys = Frontier::KeysSoFar(priority);
        if (keys != depths_[state]) continue;  // a shorter way to it came later
        if (keys == MaxKeys) return Finish();  // deeper than the table counts
      }
      if (Expand(state, keys) || outOfStates_) return Finish();
    }
    outcome_.result = SolveResult::Unsolvable;
    return Finish();
  }

 private:
  static constexpr int MaxKeys = std::numeric_limits<std::uint16_t>::max();

  // Every key from state `number`, reached in `keys` presses; true when a key wins the level.
  bool Expand(std::uint32_t number, int keys) {
    table_.State(number, fromWords_.data());
    const PlayState parent = layout_.Unpack(fromWords_.data());
    KeyBound::Goals goals;
    if (bound_) {
      solver::Apply(parent, engine_);
      goals = bound_->GoalsOf(engine_);
    }
    for (unsigned key = 0; key < SearchKeys.size(); ++key) {
      const PressResult pressed = play_.Press(parent, key);
      if (pressed == PressResult::Won) {
        Solved(number, key);
        return true;
      }
      // A key that changes nothing leads back to this state, reached already in fewer keys.
      if (pressed == PressResult::Lost ||
          !layout_.PackChild(engine_, parent, fromWords_.data(), packed_.data())) {
        continue;
      }
      const auto [child, added] = table_.Insert(packed_.data(), number, key);
      if (bound_) {
        Reached(child, added, number, key, keys + 1, goals);
      } else if (added) {
        frontier_.Push(child, Measure(engine_));
      }
      if (added && table_.Size() >= reserved_ && !Reserve()) {
        outOfStates_ = true;
        return false;
      }
    }
    return false;
  }

  // The shortest search reached `child` from `parent` by `key` in `keys` presses: it waits
  // for its turn unless it was reached before in as few. `goals` are the parent's.
  void Reached(std::uint32_t child, bool added, std::uint32_t parent, unsigned key, int keys,
               const KeyBound::Goals& goals) {
    if (added) {
      depths_.push_back(static_cast<std::uint16_t>(keys));
    } else if (depths_[child] <= keys) {
      return;
    } else {
      table_.Relink(child, parent, key);
      depths_[child] = static_cast<std::uint16_t>(keys);
    }
    const int left = KeyBound::Shared(engine_, goals)
                         ? bound_->Keys(engine_, goals)
                         : bound_->Keys(engine_, bound_->GoalsOf(engine_, &goals));
    frontier_.Push(child, Frontier::ShortestPriority(keys, left));
  }

  // Room for more states: up to the budget, from the pool when there is one. False when the
  // budget is spent, the pool tells the search to give way, or the time is up meanwhile.
  bool Reserve() {
    constexpr std::uint64_t Step = 4096;
    if (reserved_ >= maxStates_) return false;
    if (!pool_) {
      reserved_ = maxStates_;
      return true;
    }
    for (;;) {
      std::uint64_t count = std::min(Step, maxStates_ - reserved_);
      switch (pool_->Take(count)) {
        case StatePool::Grant::Granted:
          reserved_ += count;
          return true;
        case StatePool::Grant::Spent:
          return false;
        case StatePool::Grant::Yield:
          outcome_.yielded = true;
          return false;
        case StatePool::Grant::Waiting:
          if (clock_.OutOfTime(table_.Size())) return false;
          break;
      }
    }
  }

  void Solved(std::uint32_t number, unsigned winningKey) {
    std::vector<unsigned> keys{winningKey};
    for (; table_.Parent(number) != StateTable::NoParent; number = table_.Parent(number)) {
      keys.push_back(table_.Key(number));
    }
    std::string tape;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
      if (!tape.empty()) tape += "* ";
      tape += *TapeTokenOfKey(SearchKeys[*key]);
    }
    outcome_.result = SolveResult::Solved;
    outcome_.tape = tape;
    outcome_.keys = static_cast<int>(keys.size());
  }

  // The answer. The search leaves its pool here, so that the others may take its states at
  // once, before its memory is freed.
  SolveOutcome Finish() {
    pool_.reset();
    outcome_.states = table_.Size();
    outcome_.seconds = clock_.Seconds();
    outcome_.cancelled = clock_.Cancelled();
    outcome_.bytesPerState =
        (table_.Bytes() + frontier_.Bytes() + depths_.size() * sizeof(depths_[0]) +
         (bound_ ? bound_->Bytes() : 0)) /
        table_.Size();
    return outcome_;
  }

  QuietEngine& engine_;        // play_'s
  const StateLayout& layout_;  // play_'s
  std::optional<PoolMembership> pool_;
  std::uint64_t reserved_ = 0;  // states the search may hold
  bool outOfStates_ = false;
  Frontier frontier_;
  std::optional<KeyBound> bound_;     // the shortest search's
  std::deque<std::uint16_t> depths_;  // the shortest search's: the fewest keys to each state
  SolveOutcome outcome_;
};

}  // namespace

SolveOutcome SolveLevel(const LevelEntry& level, const SolveBudget& budget,
                        const std::atomic<bool>* cancel,
                        const std::function<void(const SolveProgress&)>& progress) {
  solver::SearchSetup::ThrowForBadMap(level);
  auto search = std::make_unique<Search>(level, budget, cancel, progress);
  SolveOutcome outcome = search->Run();
  ReleaseInBackground(std::move(search));
  return outcome;
}

const char* ResultName(SolveResult result) {
  switch (result) {
    case SolveResult::Solved:
      return "solved";
    case SolveResult::Unsolvable:
      return "unsolvable";
    case SolveResult::Unknown:
      break;
  }
  return "unknown";
}

}  // namespace quorbel
