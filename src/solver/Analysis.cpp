#include "solver/Analysis.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "solver/FreedMemory.h"
#include "solver/PackedState.h"
#include "solver/SearchSetup.h"

namespace quorbel {

namespace {

using solver::PlayState;
using solver::PressResult;
using solver::SearchKeys;
using solver::StateTable;

// The graph of patient play: every reachable state, numbered in the order the breadth-first
// walk reached it (the state table's numbers), with the states each key leads to, and
// whether a key wins from it.
class StateGraph : solver::SearchSetup {
 public:
  StateGraph(const LevelEntry& level, const AnalysisBudget& budget, const std::atomic<bool>* cancel,
             const std::function<void(const SolveProgress&)>& progress)
      : SearchSetup(level, budget, cancel, progress) {}

  // Visits every reachable state; false when the budget ran out or the walk was cancelled.
  bool Walk() {
    clock_.Report(table_.Size());
    // The table numbers the states in the order they came, so it is the walk's queue too.
    for (std::uint32_t number = 0; number < table_.Size(); ++number) {
      if ((number + 1) % solver::SearchClock::ExpansionsBetweenLooks == 0 &&
          clock_.OutOfTime(table_.Size())) {
        return false;
      }
      if (!Expand(number)) return false;
    }
    edgeStart_.push_back(static_cast<std::uint32_t>(edges_.size()));
    return true;
  }

  // For each state, whether the level can still be won from it: the states a key wins from,
  // and every state with a key that leads to one of those, walked backwards.
  std::vector<bool> Winning() const {
    const std::uint32_t count = table_.Size();
    std::vector<std::uint32_t> parentStart(count + 1, 0);
    for (const std::uint32_t child : edges_) ++parentStart[child + 1];
    for (std::uint32_t number = 0; number < count; ++number) {
      parentStart[number + 1] += parentStart[number];
    }
    std::vector<std::uint32_t> parents(edges_.size());
    std::vector<std::uint32_t> filled(parentStart.begin(), parentStart.end() - 1);
    for (std::uint32_t number = 0; number < count; ++number) {
      for (std::uint32_t edge = edgeStart_[number]; edge < edgeStart_[number + 1]; ++edge) {
        parents[filled[edges_[edge]]++] = number;
      }
    }
    std::vector<bool> winning(count, false);
    std::vector<std::uint32_t> queue;
    for (std::uint32_t number = 0; number < count; ++number) {
      if (winsAtOnce_[number]) {
        winning[number] = true;
        queue.push_back(number);
      }
    }
    for (std::size_t next = 0; next < queue.size(); ++next) {
      const std::uint32_t child = queue[next];
      for (std::uint32_t at = parentStart[child]; at < parentStart[child + 1]; ++at) {
        const std::uint32_t parent = parents[at];
        if (winning[parent]) continue;
        winning[parent] = true;
        queue.push_back(parent);
      }
    }
    return winning;
  }

  std::uint32_t Size() const { return table_.Size(); }
  std::optional<int> ShortestKeys() const { return shortestKeys_; }
  // What each key does at the start: the state it leads to, or Won, Lost or Same.
  static constexpr std::uint32_t Won = ~std::uint32_t{0}, Lost = Won - 1, Same = Won - 2;
  const std::array<std::uint32_t, SearchKeys.size()>& FirstKeys() const { return firstKeys_; }
  const solver::SearchClock& Clock() const { return clock_; }

 private:
  // Every key from state `number`; false when a new state would exceed the budget.
  bool Expand(std::uint32_t number) {
    table_.State(number, fromWords_.data());
    const PlayState from = play_.Layout().Unpack(fromWords_.data());
    edgeStart_.push_back(static_cast<std::uint32_t>(edges_.size()));
    bool wins = false;
    for (unsigned key = 0; key < SearchKeys.size(); ++key) {
      const PressResult pressed = play_.Press(from, key);
      std::uint32_t led = pressed == PressResult::Won ? Won : Lost;
      if (pressed == PressResult::Moved) {
        // A key that changes nothing leads back to this state without a lookup.
        led = Same;
        if (play_.Layout().PackChild(play_.Engine(), from, fromWords_.data(), packed_.data())) {
          const auto [child, added] = table_.Insert(packed_.data(), number, key);
          if (added && table_.Size() > maxStates_) return false;
          if (child != number) {
            led = child;
            AddEdge(number, child);
          }
        }
      }
      if (number == 0) firstKeys_[key] = led;
      wins = wins || led == Won;
    }
    winsAtOnce_.push_back(wins);
    if (wins && !shortestKeys_) shortestKeys_ = Depth(number) + 1;
    return true;
  }

  // A key from `parent` to `child`, once however many keys lead there.
  void AddEdge(std::uint32_t parent, std::uint32_t child) {
    if (std::find(edges_.begin() + edgeStart_[parent], edges_.end(), child) == edges_.end()) {
      edges_.push_back(child);
    }
  }

  int Depth(std::uint32_t number) const {
    int depth = 0;
    for (; table_.Parent(number) != StateTable::NoParent; number = table_.Parent(number)) {
      ++depth;
    }
    return depth;
  }

  // The states each expanded state leads to: edges_[edgeStart_[n]] to edges_[edgeStart_[n+1]].
  std::vector<std::uint32_t> edgeStart_;
  std::vector<std::uint32_t> edges_;
  std::vector<bool> winsAtOnce_;
  std::optional<int> shortestKeys_;
  std::array<std::uint32_t, SearchKeys.size()> firstKeys_{};
};

void CountFirstKeys(const StateGraph& graph, const std::vector<bool>& winning,
                    LevelAnalysis& analysis) {
  for (const std::uint32_t led : graph.FirstKeys()) {
    if (led == StateGraph::Lost || led == StateGraph::Same) continue;
    ++analysis.firstChoices;
    analysis.firstKeys += led == StateGraph::Won || winning[led];
  }
}

LevelAnalysis Analyse(const LevelEntry& level, const AnalysisBudget& budget,
                      const std::atomic<bool>* cancel,
                      const std::function<void(const SolveProgress&)>& progress) {
  auto owned = std::make_unique<StateGraph>(level, budget, cancel, progress);
  StateGraph& graph = *owned;
  LevelAnalysis analysis;
  analysis.complete = graph.Walk();
  analysis.cancelled = graph.Clock().Cancelled();
  analysis.states = std::min<std::uint64_t>(graph.Size(), budget.states);
  analysis.shortestKeys = graph.ShortestKeys();
  if (analysis.complete) {
    const std::vector<bool> winning = graph.Winning();
    analysis.winning = static_cast<std::uint64_t>(std::count(winning.begin(), winning.end(), true));
    analysis.dead = analysis.states - analysis.winning;
    CountFirstKeys(graph, winning, analysis);
  }
  analysis.seconds = graph.Clock().Seconds();
  ReleaseInBackground(std::move(owned));
  return analysis;
}

}  // namespace

LevelAnalysis AnalyseLevel(const LevelEntry& level, const AnalysisBudget& budget,
                           const std::atomic<bool>* cancel,
                           const std::function<void(const SolveProgress&)>& progress) {
  solver::SearchSetup::ThrowForBadMap(level);
  return Analyse(level, budget, cancel, progress);
}

LevelNeeds FindNeeds(const LevelEntry& level, const SolveBudget& budget,
                     const std::atomic<bool>* cancel) {
  SolveBudget search = budget;
  search.shortest = false;
  const auto withOneFewer = [&](std::uint8_t LevelEntry::*count) -> std::optional<SolveResult> {
    if (level.*count == 0) return std::nullopt;
    LevelEntry fewer = level;
    --(fewer.*count);
    return SolveLevel(fewer, search, cancel).result;
  };
  return {withOneFewer(&LevelEntry::Charges), withOneFewer(&LevelEntry::Fields)};
}

}  // namespace quorbel
