/*
 * Ties the budget options to the struct's own strings, which must outlive the parsing: AddTo runs
 * before the command line is parsed, ReadInto after it.
 */
#include "cli/BudgetOptions.h"

#include <CLI/CLI.hpp>

#include "cli/LevelSource.h"
#include "solver/Solver.h"

namespace quorbel {

void BudgetOptions::AddTo(CLI::App& parser, const std::string& secondsHelp,
                          const std::string& statesHelp) {
  parser.add_option("--seconds", seconds, secondsHelp)->type_name("S");
  parser.add_option("--states", states, statesHelp)->type_name("N");
}

void BudgetOptions::ReadInto(SearchBudget& budget) const {
  budget.seconds = PositiveNumber("--seconds", seconds, 1e6);
  // Left empty, the limit that `budget` came with stays.
  if (!states.empty()) {
    budget.states = PositiveNumber<std::uint64_t>("--states", states, MostStates);
  }
}

}  // namespace quorbel
