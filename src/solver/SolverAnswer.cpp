/*
 * Runs a chain of searches on one level and turns what they found into the sentences shown to the
 * user. FindSolverFindings first asks for a solution; only a solved level goes on to a search with
 * one charge fewer, one with one field fewer and then the analysis, while seconds remain and
 * nothing was cancelled. SolverAnswer works from the resulting SolverFindings alone, so searching
 * and wording can happen apart. No clock is read here: the sharing of time rests on the seconds
 * each search callback reports.
 */
#include "solver/SolverAnswer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "texts/Text.h"

namespace quorbel {

SolverFindings FindSolverFindings(const LevelEntry& level, const SolveBudget& budget,
                                  const SolverSearches& searches) {
  SolverFindings findings;
  findings.budgetSeconds = budget.seconds;
  findings.charges = level.Charges;
  findings.fields = level.Fields;
  findings.outcome = searches.solve(level, budget);
  double spent = findings.outcome.seconds;
  if (findings.outcome.result != SolveResult::Solved) return findings;
  // What is left of the seconds for the next search; none once they are spent or cancelled.
  bool cancelled = false;
  const auto rest = [&]() -> std::optional<SolveBudget> {
    if (cancelled || spent >= budget.seconds) return std::nullopt;
    SolveBudget left = budget;
    // With 60 s allowed, 20 s spent on the solution and 15 s on the charge search, the field
    // search gets 25 s. The limit on states is passed on whole.
    left.seconds = budget.seconds - spent;
    // From here on it only matters whether a tape exists, not how long it is, so the faster
    // best-first search will do.
    left.shortest = false;
    return left;
  };
  const auto oneFewer = [&](std::uint8_t LevelEntry::*count) -> std::optional<SolveResult> {
    const auto left = rest();
    // A count of zero has nothing to take away; lowering it would wrap the unsigned byte to 255.
    if (level.*count == 0 || !left) return std::nullopt;
    LevelEntry fewer = level;
    --(fewer.*count);
    const SolveOutcome outcome = searches.solve(fewer, *left);
    spent += outcome.seconds;
    // Once this is true, rest() gives nothing, so no later search starts or overwrites it.
    cancelled = outcome.cancelled;
    return outcome.result;
  };
  findings.needs.oneChargeFewer = oneFewer(&LevelEntry::Charges);
  findings.needs.oneFieldFewer = oneFewer(&LevelEntry::Fields);
  if (const auto left = rest()) {
    findings.analysis = searches.analyse(level, AnalysisBudget{left->seconds, left->states});
  }
  return findings;
}

namespace {

// " 38 % der erreichbaren Stellungen sind Sackgassen.": whole percent, but never 0 when there
// is a dead end nor 100 when a state can still be won.
std::string DeadShare(const LevelAnalysis& analysis) {
  const double share = 100.0 * static_cast<double>(analysis.dead) /
                       static_cast<double>(std::max<std::uint64_t>(analysis.states, 1));
  // 1 dead end in 1000 states rounds to 0 and is raised to 1; 999 in 1000 rounds to 100 and is
  // lowered to 99 if a winning state exists.
  long percent = std::lround(share);
  if (analysis.dead > 0) percent = std::max(percent, 1L);
  if (analysis.winning > 0) percent = std::min(percent, 99L);
  return " " + Format(TextId::SolverDeadShare, {{"percent", percent}});
}

// What a search with one of the level's `count` charges or fields fewer proved, or nothing.
std::string NeedText(std::optional<SolveResult> oneFewer, int count, TextId one, TextId all,
                     TextId oneSpare, TextId someSpare) {
  // A count of zero ends here too, since its search never ran.
  if (!oneFewer || *oneFewer == SolveResult::Unknown) return {};
  const bool needed = *oneFewer == SolveResult::Unsolvable;
  if (count == 1) return " " + Text(needed ? one : oneSpare);
  return " " + Format(needed ? all : someSpare, {{"count", count}});
}

// The share of dead ends, or why the analysis could not count them; nothing when cancelled.
std::string DeadEndText(const SolverFindings& findings) {
  const auto& analysis = findings.analysis;
  if (!analysis || analysis->cancelled) return {};
  if (analysis->complete) return DeadShare(*analysis);
  const bool outOfTime = findings.outcome.seconds + analysis->seconds >= findings.budgetSeconds;
  if (!outOfTime) return " " + Text(TextId::SolverDeadEndsTooMany);
  return " " + Format(TextId::SolverDeadEndsOutOfTime,
                      {{"seconds", std::lround(findings.budgetSeconds)}});
}

}  // namespace

// Each added sentence is either empty or starts with its own space, so they join in any
// combination.
Message SolverAnswer(const SolverFindings& findings, int levelNumber) {
  const SolveOutcome& outcome = findings.outcome;
  const std::string& caption = Text(TextId::EditorSolvable);
  switch (outcome.result) {
    case SolveResult::Solved:
      return {caption,
              Format(TextId::SolverSolved, {{"level", levelNumber}, {"keys", outcome.keys}}) +
                  NeedText(findings.needs.oneChargeFewer, findings.charges,
                           TextId::SolverChargeNeeded, TextId::SolverChargesNeeded,
                           TextId::SolverChargeSpare, TextId::SolverChargesSpare) +
                  NeedText(findings.needs.oneFieldFewer, findings.fields, TextId::SolverFieldNeeded,
                           TextId::SolverFieldsNeeded, TextId::SolverFieldSpare,
                           TextId::SolverFieldsSpare) +
                  DeadEndText(findings)};
    case SolveResult::Unsolvable:
      return {caption, Format(TextId::SolverUnsolvable, {{"level", levelNumber}})};
    case SolveResult::Unknown:
      break;
  }
  // Only Unknown gets here. A cancelled search is told apart first; otherwise the text names the
  // seconds really spent, not those allowed.
  if (outcome.cancelled) return {caption, Text(TextId::SolverCancelled)};
  return {caption, Format(TextId::SolverNoAnswer, {{"seconds", std::lround(outcome.seconds)}})};
}

std::string SolverStartText(int levelNumber) {
  return Format(TextId::SolverProgressStart, {{"level", levelNumber}});
}

std::string SolverProgressText(int levelNumber, const SolveProgress& progress) {
  // To a tenth with a full stop, whatever the locale says.
  const long long tenths = std::llround(progress.seconds * 10);
  // 12.34 s becomes 123 tenths and shows as "12.3"; rounding before the split lets 9.96 carry over
  // to "10.0".
  return Format(TextId::SolverProgress,
                {{"level", levelNumber},
                 {"states", static_cast<long long>(progress.states)},
                 {"seconds", std::to_string(tenths / 10) + "." + std::to_string(tenths % 10)}});
}

}  // namespace quorbel
