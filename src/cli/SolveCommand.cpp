#include "cli/SolveCommand.h"

#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "cli/CliTexts.h"
#include "cli/LevelSource.h"
#include "cli/ToolCommand.h"
#include "solver/Solver.h"
#include "texts/Text.h"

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
// the calling thread, as soon as it and all before it are there. The searches draw their
// states from one pool of `budget.states`, so that together they hold no more than one
// search alone and a level that needs more than a share takes what the others leave. A level
// whose search gave way to the others is solved again after the searches running with it,
// in a round of its own, where the pool again has room for the whole budget.
template <class Done>
void SolveInOrder(const LevelCollection& levels, const std::vector<int>& numbers,
                  SolveBudget budget, int jobs, Done done) {
  StatePool pool(budget.states);
  budget.pool = &pool;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::optional<SolveOutcome>> outcomes(numbers.size());
  std::exception_ptr failure;
  std::deque<std::size_t> waiting(numbers.size()), nextRound;
  std::iota(waiting.begin(), waiting.end(), std::size_t{0});
  int running = 0;
  // The next level to solve, or none when every level is done.
  const auto take = [&]() -> std::optional<std::size_t> {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] {
      if (waiting.empty() && running == 0) waiting.swap(nextRound);  // the next round begins
      return failure || !waiting.empty() || (running == 0 && nextRound.empty());
    });
    if (failure || waiting.empty()) return std::nullopt;
    const std::size_t index = waiting.front();
    waiting.pop_front();
    ++running;
    return index;
  };
  const auto work = [&] {
    while (const auto index = take()) {
      std::optional<SolveOutcome> outcome;
      std::exception_ptr error;
      try {
        outcome = SolveLevel(levels[static_cast<std::size_t>(numbers[*index] - 1)], budget);
      } catch (...) {
        error = std::current_exception();
      }
      {
        const std::lock_guard lock(mutex);
        --running;
        if (error) {
          failure = error;
        } else if (outcome->yielded) {
          nextRound.push_back(*index);
        } else {
          outcomes[*index] = std::move(outcome);
        }
      }
      changed.notify_all();
    }
  };
  std::vector<std::jthread> workers;
  for (int job = 0; job < jobs; ++job) workers.emplace_back(work);
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return outcomes[index].has_value() || failure; });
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

std::unique_ptr<ToolCommand> SetUpSolve(CLI::App& parser) {
  auto command = std::make_unique<ArgumentsCommand<SolveArguments, RunSolve>>();
  SolveArguments& arguments = command->arguments;
  AddSourceArgument(parser, arguments.source);
  AddLevelOrAllArgument(parser, arguments.level);
  arguments.budget.AddTo(parser, Text(TextId::CliSolveSecondsHelp),
                         Text(TextId::CliSolveStatesHelp));
  parser.add_flag("--shortest", arguments.shortest, Text(TextId::CliShortestHelp));
  parser.add_option("--jobs", arguments.jobs, Text(TextId::CliJobsHelp))->type_name("J");
  return command;
}

const ToolCommandRegistration SolveEntry({"solve", 70, [] { return Text(TextId::CliSolveHelp); },
                                          SetUpSolve});

}  // namespace

int RunSolve(const SolveArguments& arguments, std::ostream& out) {
  const LevelCollection levels = LoadSourceLevels(arguments.source);
  const int count = static_cast<int>(levels.size());
  const std::vector<int> numbers = LevelNumbers(arguments.level, count);
  SolveBudget budget;
  arguments.budget.ReadInto(budget);
  budget.shortest = arguments.shortest;
  const int jobs =
      std::min(PositiveNumber("--jobs", arguments.jobs, 256), static_cast<int>(numbers.size()));
  bool allSolved = true;
  SolveInOrder(levels, numbers, budget, jobs, [&](int number, const SolveOutcome& outcome) {
    out << ResultLine(number, outcome) << std::endl;
    allSolved = allSolved && outcome.result == SolveResult::Solved;
  });
  return allSolved ? 0 : 1;
}

}  // namespace quorbel
