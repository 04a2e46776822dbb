#include "solver/NaivePlayer.h"

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "solver/PackedState.h"
#include "solver/PatientPlay.h"
#include "solver/SearchClock.h"
#include "solver/SearchSetup.h"
#include "solver/StateTable.h"

namespace quorbel {

namespace {

using solver::StateTable;

// A position as its packed words; the runs look up the searches made before from it.
using Position = std::vector<std::uint64_t>;

// What the search for the next sun found from a position.
struct NextSuns {
  enum class End { Won, Suns, Stuck, CutOff } end = End::CutOff;
  std::vector<Position> nearest;  // End::Suns: the positions with a sun fewer, nearest first
};

class NaiveRuns {
 public:
  NaiveRuns(const LevelEntry& level, const AnalysisBudget& budget, const std::atomic<bool>* cancel)
      : budget_(budget),
        cancel_(cancel),
        clock_(budget.seconds, cancel, noProgress_),
        play_(level),
        start_(play_.Layout().Words()),
        from_(play_.Layout().Words()),
        packed_(play_.Layout().Words()) {
    budget_.states = std::min<std::uint64_t>(budget_.states, StateTable::MaxStates);
    play_.Layout().Pack(play_.Engine(), start_.data());
  }

  NaivePlay Play() {
    NaivePlay play;
    for (int run = 0; run < NaivePlay::Runs; ++run) {
      // The first run may take half of the seconds, as the others start with its searches;
      // each later run has its share of the rest and what the runs before it left, so that a
      // search that outgrows the time cuts off its own run and not all that follow.
      const double share = 0.5 + 0.5 * run / (NaivePlay::Runs - 1);
      runClock_.emplace(budget_.seconds * share - clock_.Seconds(), cancel_, noProgress_);
      switch (Run(static_cast<std::uint64_t>(run) + 1)) {
        case NextSuns::End::Won:
          ++play.wins;
          break;
        case NextSuns::End::Stuck:
          ++play.stuck;
          break;
        default:
          break;
      }
    }
    play.cancelled = runClock_->Cancelled();
    play.seconds = clock_.Seconds();
    return play;
  }

 private:
  // One run from the start: how it ended.
  NextSuns::End Run(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    Position at = start_;
    for (;;) {
      const NextSuns next = From(at);
      if (next.end != NextSuns::End::Suns) return next.end;
      at = next.nearest[static_cast<std::size_t>(random() % next.nearest.size())];
    }
  }

  // The search from `at`, made once however many runs pass there; one that was cut off is
  // made again by the next run that needs it, within that run's time.
  NextSuns From(const Position& at) {
    const auto known = searched_.find(at);
    if (known != searched_.end()) return known->second;
    NextSuns found = Search(at);
    if (found.end != NextSuns::End::CutOff) searched_.emplace(at, found);
    return found;
  }

  // Breadth first from `at` until a key wins or a layer holds positions with a sun fewer: all
  // of those are equally near. A win comes only once every sun is taken, so never beside them.
  NextSuns Search(const Position& at) {
    NextSuns found;
    if (runClock_->OutOfTime(0)) return found;
    StateTable table(play_.Layout().Bytes());
    table.Insert(at.data(), StateTable::NoParent, 0);
    const int suns = play_.Layout().Unpack(at.data()).SunsLeft;
    std::vector<std::uint32_t> nearest;
    std::uint32_t layerEnd = 1;
    for (std::uint32_t number = 0; number < table.Size(); ++number) {
      if (number == layerEnd) {
        if (!nearest.empty()) break;
        layerEnd = table.Size();
      }
      if ((number + 1) % solver::SearchClock::ExpansionsBetweenLooks == 0 &&
          runClock_->OutOfTime(table.Size())) {
        return found;
      }
      table.State(number, from_.data());
      const solver::PlayState from = play_.Layout().Unpack(from_.data());
      for (unsigned key = 0; key < solver::SearchKeys.size(); ++key) {
        const solver::PressResult pressed = play_.Press(from, key);
        if (pressed == solver::PressResult::Won) {
          found.end = NextSuns::End::Won;
          return found;
        }
        if (pressed != solver::PressResult::Moved ||
            !play_.Layout().PackChild(play_.Engine(), from, from_.data(), packed_.data())) {
          continue;
        }
        const bool fewer = play_.Engine().SunsLeft < suns;
        const auto [child, added] = table.Insert(packed_.data(), number, key);
        if (!added) continue;
        if (table.Size() > budget_.states) return found;
        if (fewer) nearest.push_back(child);
      }
    }
    if (nearest.empty()) {
      found.end = NextSuns::End::Stuck;
    } else {
      found.end = NextSuns::End::Suns;
      for (const std::uint32_t number : nearest) {
        Position& position = found.nearest.emplace_back(play_.Layout().Words());
        table.State(number, position.data());
      }
    }
    return found;
  }

  AnalysisBudget budget_;
  const solver::SearchClock::Progress noProgress_;
  const std::atomic<bool>* cancel_;
  solver::SearchClock clock_;                    // of all runs
  std::optional<solver::SearchClock> runClock_;  // of the run being played
  solver::PatientPlay play_;
  Position start_;
  Position from_;    // the position being expanded
  Position packed_;  // the position just reached
  std::map<Position, NextSuns> searched_;
};

}  // namespace

NaivePlay PlayNaively(const LevelEntry& level, const AnalysisBudget& budget,
                      const std::atomic<bool>* cancel) {
  solver::SearchSetup::ThrowForBadMap(level);
  return NaiveRuns(level, budget, cancel).Play();
}

}  // namespace quorbel
