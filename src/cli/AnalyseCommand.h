#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "cli/BudgetOptions.h"

namespace quorbel {

struct LevelAnalysis;
struct LevelNeeds;

// The arguments of `quorbel-levels analyse`, as typed; RunAnalyse reads and checks them.
struct AnalyseArguments {
  std::string source;
  std::string level;  // a level number or "all"
  BudgetOptions budget;
};

// `quorbel-levels analyse SOURCE LEVEL [--seconds S] [--states N]`: one line of JSON per level
// on `out`, in level order: {"Level", "Result", "States", "Winning", "Dead", "ShortestKeys",
// "FirstKeys", "FirstChoices", "Needs", "Spare", "Seconds"}. "Result" is "complete" or
// "unknown"; "Winning", "Dead", "FirstKeys" and "FirstChoices" are null unless complete,
// "ShortestKeys" null unless a win was found. "Needs" lists what the level cannot be won
// without ("Charges", "Fields": with one fewer the solver proved it unsolvable), "Spare" what
// it has more of than it needs (with one fewer it was solved); what it has and neither lists
// was undecided within the budget, and both are empty unless a win was found. Returns 0 when
// every level's analysis is complete, 1 otherwise. Throws UsageError for bad arguments.
int RunAnalyse(const AnalyseArguments& arguments, std::ostream& out);

// The figures of one level's line, from "Result" to "Spare", as RunAnalyse prints them.
nlohmann::ordered_json AnalysisFigures(const LevelAnalysis& analysis, const LevelNeeds& needs);

}  // namespace quorbel
