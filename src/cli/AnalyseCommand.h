#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "cli/BudgetOptions.h"

namespace quorbel {

struct LevelAnalysis;
struct LevelEntry;
struct SolveBudget;
struct LevelNeeds;
struct NaivePlay;

// The arguments of `quorbel-levels analyse`, as typed; RunAnalyse reads and checks them.
struct AnalyseArguments {
  std::string source;
  std::string level;  // a level number or "all"
  BudgetOptions budget;
};

// `quorbel-levels analyse SOURCE LEVEL [--seconds S] [--states N]`: one line of JSON per level
// on `out`, in level order: {"Level", "Result", "States", "Winning", "Dead", "ShortestKeys",
// "FirstKeys", "FirstChoices", "Needs", "Spare", "NaiveWins", "NaiveStuck", "Difficulty",
// "Seconds"}. "Result" is "complete" or "unknown"; "Winning", "Dead", "FirstKeys",
// "FirstChoices", "Needs" and "Spare" are null unless complete, "ShortestKeys" null unless a win
// was found. "Needs" lists what the level cannot be won without ("Charges", "Fields": with one
// fewer the solver proved it unsolvable), "Spare" what it has more of than it needs (with one
// fewer it was solved); what it has and neither lists was undecided within the budget, and
// both are empty when no win was found. "NaiveWins" and "NaiveStuck" count the runs of the
// naive player (PlayNaively, within the same budget) that won and that ended stuck; the rest
// were cut off by the budget. "Difficulty" is the score of solver/Difficulty.h, to two places,
// null where it is unknown. Returns 0 when every level's analysis is complete, 1 otherwise.
// Throws UsageError for bad arguments.
int RunAnalyse(const AnalyseArguments& arguments, std::ostream& out);

// The figures of `level` within `budget` (its analysis, its needs and the naive player's runs),
// from "Result" to "Difficulty", as RunAnalyse prints them.
nlohmann::ordered_json MeasureLevel(const LevelEntry& level, const SolveBudget& budget);

// The figures of one level's line, from "Result" to "Difficulty", as RunAnalyse prints them.
nlohmann::ordered_json AnalysisFigures(const LevelAnalysis& analysis, const LevelNeeds& needs,
                                       const NaivePlay& naive);

}  // namespace quorbel
