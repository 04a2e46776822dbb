#include "cli/SolveCommand.h"

#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "cli/LevelSource.h"
#include "solver/Solver.h"

namespace quorbel {

namespace {

std::string ResultLine(int level, const SolveOutcome& outcome) {
  nlohmann::ordered_json line;
  line["Level"] = level;
  line["Result"] = ResultName(outcome.result);
  line["Tape"] = outcome.tape;
  line["Keys"] = outcome.keys;
  line["States"] = outcome.states;
  line["Seconds"] = std::round(outcome.seconds * 10) / 10;
  return line.dump();
}

// Solves the levels on `jobs` threads and hands each outcome to `done` in level order, on
// the calling thread, as soon as it and all before it are there.
template <class Done>
void SolveInOrder(const LevelCollection& levels, const std::vector<int>& numbers,
                  const SolveBudget& budget, int jobs, Done done) {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::optional<SolveOutcome>> outcomes(numbers.size());
  std::exception_ptr failure;
  std::size_t next = 0;
  const auto work = [&] {
    for (;;) {
      std::size_t index = 0;
      {
        const std::lock_guard lock(mutex);
        if (next == numbers.size() || failure) return;
        index = next++;
      }
      try {
        auto outcome = SolveLevel(levels[static_cast<std::size_t>(numbers[index] - 1)], budget);
        const std::lock_guard lock(mutex);
        outcomes[index] = std::move(outcome);
      } catch (...) {
        const std::lock_guard lock(mutex);
        failure = std::current_exception();
      }
      arrived.notify_all();
    }
  };
  std::vector<std::jthread> workers;
  for (int job = 0; job < jobs; ++job) workers.emplace_back(work);
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    std::unique_lock lock(mutex);
    arrived.wait(lock, [&] { return outcomes[index].has_value() || failure; });
    if (failure) {
      lock.unlock();
      workers.clear();
      std::rethrow_exception(failure);
    }
    const SolveOutcome outcome = *outcomes[index];
    lock.unlock();
    done(numbers[index], outcome);
  }
}

}  // namespace

int RunSolve(const SolveArguments& arguments, std::ostream& out) {
  const LevelCollection levels = LoadSourceLevels(arguments.source);
  const int count = static_cast<int>(levels.size());
  const std::vector<int> numbers = LevelNumbers(arguments.level, count);
  SolveBudget budget;
  budget.seconds = PositiveNumber("--seconds", arguments.seconds, 1e6);
  budget.shortest = arguments.shortest;
  const int jobs =
      std::min(PositiveNumber("--jobs", arguments.jobs, 256), static_cast<int>(numbers.size()));
  // Searches that run side by side share the memory of one.
  budget.states = arguments.states.empty()
                      ? SolveBudget::DefaultStates / static_cast<std::uint64_t>(jobs)
                      : PositiveNumber<std::uint64_t>("--states", arguments.states, MostStates);
  bool allSolved = true;
  SolveInOrder(levels, numbers, budget, jobs, [&](int number, const SolveOutcome& outcome) {
    out << ResultLine(number, outcome) << std::endl;
    allSolved = allSolved && outcome.result == SolveResult::Solved;
  });
  return allSolved ? 0 : 1;
}

}  // namespace quorbel
