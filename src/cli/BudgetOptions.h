#pragma once

#include <string>

namespace CLI {
class App;
}

namespace quorbel {

struct SearchBudget;

// The search budget of the searching commands (solve, analyse), as typed: `--seconds S` and
// `--states N`.
struct BudgetOptions {
  std::string seconds = "60";
  std::string states;  // empty: the solver's default limit

  // Adds both options to `parser`, with the command's own help of each.
  void AddTo(CLI::App& parser, const std::string& secondsHelp, const std::string& statesHelp);

  // Sets the seconds and states of `budget` to those typed; throws UsageError for anything but
  // a number in range.
  void ReadInto(SearchBudget& budget) const;
};

}  // namespace quorbel
