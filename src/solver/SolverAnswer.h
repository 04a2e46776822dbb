#pragma once

#include <functional>
#include <optional>
#include <string>

#include "levels/LevelCollection.h"
#include "levels/Message.h"
#include "solver/Analysis.h"
#include "solver/Solver.h"

namespace quorbel {

// "Lösbar?" of the editors, the desktop's window and the page's: which searches run within
// the one budget, and what the answer says. The windows only run it and show it.

// What one "Lösbar?" found: the search's outcome and, for a level it solved, what the rest of
// the same seconds told of its charges and fields and of its dead ends.
struct SolverFindings {
  SolveOutcome outcome;
  double budgetSeconds = 0;  // what the whole "Lösbar?" could spend
  int charges = 0;           // of the level searched
  int fields = 0;
  // The searches with one charge (field) fewer, as far as they ran: Unsolvable proves that the
  // level needs all of them, Solved that one is spare, Unknown proves nothing.
  LevelNeeds needs;
  // The analysis, complete or not, when it ran.
  std::optional<LevelAnalysis> analysis;
};

// The searches of one "Lösbar?": the solver's, on the level or on one with a count fewer, and
// the analysis's. Each gets what the ones before it left of the budget's seconds.
struct SolverSearches {
  std::function<SolveOutcome(const LevelEntry&, const SolveBudget&)> solve;
  std::function<LevelAnalysis(const LevelEntry&, const AnalysisBudget&)> analyse;
};

// Solves `level`; when that succeeds, finds what its charges and fields are needed for and then
// counts its dead ends, one after the other within the one budget. A cancelled search ends it.
SolverFindings FindSolverFindings(const LevelEntry& level, const SolveBudget& budget,
                                  const SolverSearches& searches);

// What the editor tells of a search of level `levelNumber`: caption and text of its message.
// A solved level's answer adds what the searches proved of its charges and fields and the share
// of dead ends, or that the analysis ran out; it never tells a need that was not proved.
Message SolverAnswer(const SolverFindings& findings, int levelNumber);

// The lines of the progress dialog: before the first report, and with the states visited and
// the seconds (to a tenth) of a report.
std::string SolverStartText(int levelNumber);
std::string SolverProgressText(int levelNumber, const SolveProgress& progress);

}  // namespace quorbel
