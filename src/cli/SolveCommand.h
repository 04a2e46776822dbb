#pragma once

#include <iosfwd>
#include <string>

namespace quorbel {

// The arguments of `quorbel-levels solve`, as typed; RunSolve reads and checks them.
struct SolveArguments {
  std::string source;
  std::string level;  // a level number or "all"
  std::string seconds = "60";
  std::string states;  // empty: the default limit; the jobs draw from it together
  bool shortest = false;
  std::string jobs = "1";
};

// `quorbel-levels solve SOURCE LEVEL [--seconds S] [--states N] [--shortest] [--jobs J]`:
// one line of JSON per level on `out`, in level order, each as soon as it and the levels
// before it are done: {"Level", "Result", "Tape", "Keys", "States", "Seconds"}. Returns 0
// when every level asked was solved, 1 otherwise. Throws UsageError for bad arguments.
int RunSolve(const SolveArguments& arguments, std::ostream& out);

}  // namespace quorbel
