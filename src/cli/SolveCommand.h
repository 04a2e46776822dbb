#pragma once

#include <iosfwd>
#include <string>

#include "cli/BudgetOptions.h"

namespace quorbel {

// The arguments of `quorbel-levels solve`, as typed; RunSolve reads and checks them.
struct SolveArguments {
  std::string source;
  std::string level;     // a level number or "all"
  BudgetOptions budget;  // the jobs draw from its states together
  bool shortest = false;
  std::string jobs = "1";
};

// `quorbel-levels solve SOURCE LEVEL [--seconds S] [--states N] [--shortest] [--jobs J]`:
// one line of JSON per level on `out`, in level order, each as soon as it and the levels
// before it are done: {"Level", "Result", "Tape", "Keys", "States", "Seconds"}. Returns 0
// when every level asked was solved, 1 otherwise. Throws UsageError for bad arguments.
int RunSolve(const SolveArguments& arguments, std::ostream& out);

}  // namespace quorbel
