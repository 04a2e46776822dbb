/*
 * Checks how the findings about a level are gathered and put into German sentences, without
 * running a real search. The first test hands FindSolverFindings two fake searches that report
 * chosen seconds and record the budgets they get. The next two fill a SolverFindings by hand and
 * compare the whole text SolverAnswer makes of it, so a changed word or space fails them. The last
 * does the same for the progress text.
 */
#include "solver/SolverAnswer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/LegendMap.h"

using namespace quorbel;

namespace {

// The searches of "Lösbar?" share one budget: each gets what the ones before it left.
TEST(SolverFindings, EachSearchGetsOnlyWhatTheOnesBeforeLeftOfTheSeconds) {
  struct Case {
    double mainSeconds;
    std::vector<double> solveBudgets;  // the level's, then one charge fewer, one field fewer
    std::optional<double> analysisBudget;
  };
  // In the first case 60 - 45 leaves 15, 15 - 5 leaves 10, and 10 - 4 leaves 6 for the analysis.
  // In the second, 2 s are left and the next search reports 5, so neither the field search nor the
  // analysis starts.
  const Case cases[] = {
      {45, {60, 15, 10}, 6},  // each of the fewer searches takes 5 s, 4 s
      {58, {60, 2}, std::nullopt},
      {60, {60}, std::nullopt},  // the search spent it all: nothing more runs
  };
  for (const Case& test : cases) {
    std::vector<double> solveBudgets;
    // Stays empty unless the analysis is called, which tells a skipped analysis from one given 0
    // seconds.
    std::optional<double> analysisBudget;
    const double fewerSeconds[] = {5, 4};
    const SolverSearches searches{[&](const LevelEntry&, const SolveBudget& budget) {
                                    SolveOutcome outcome;
                                    outcome.result = SolveResult::Solved;
                                    // The budgets recorded so far count the calls: none means the
                                    // level's own search, one picks 5 s, two pick 4 s. The push
                                    // must therefore come after this, and a fourth call would read
                                    // past the array.
                                    outcome.seconds = solveBudgets.empty()
                                                          ? test.mainSeconds
                                                          : fewerSeconds[solveBudgets.size() - 1];
                                    solveBudgets.push_back(budget.seconds);
                                    return outcome;
                                  },
                                  [&](const LevelEntry&, const AnalysisBudget& budget) {
                                    analysisBudget = budget.seconds;
                                    return LevelAnalysis{};
                                  }};
    const LevelEntry level{SampleMap(), "x", 1, 2};
    FindSolverFindings(level, SolveBudget{{60.0, 1000}}, searches);
    EXPECT_EQ(solveBudgets, test.solveBudgets) << test.mainSeconds;
    EXPECT_EQ(analysisBudget, test.analysisBudget) << test.mainSeconds;
  }
}

// A need is told only when a search proved it: Unknown (out of budget) tells nothing.
TEST(SolverAnswer, TellsOnlyTheNeedsTheSearchesProved) {
  struct Case {
    std::optional<SolveResult> chargeFewer, fieldFewer;
    int charges, fields;
    const char* told;
  };
  // Unsolvable with one fewer proves the need, Solved disproves it. A count of 1 takes the
  // singular wording, a larger one is named in the sentence.
  const Case cases[] = {
      {SolveResult::Unsolvable, SolveResult::Solved, 1, 1,
       " Die Sprengladung wird gebraucht. Das Energiefeld wird nicht gebraucht."},
      {SolveResult::Solved, SolveResult::Unsolvable, 3, 2,
       " Eine der 3 Sprengladungen wird nicht gebraucht. Alle 2 Energiefelder werden gebraucht."},
      {SolveResult::Unknown, SolveResult::Unknown, 1, 1, ""},
      {std::nullopt, SolveResult::Unknown, 0, 4, ""},
  };
  for (const Case& test : cases) {
    SolverFindings findings;
    findings.outcome.result = SolveResult::Solved;
    findings.outcome.keys = 9;
    findings.charges = test.charges;
    findings.fields = test.fields;
    findings.needs = {test.chargeFewer, test.fieldFewer};
    EXPECT_EQ(SolverAnswer(findings, 2).Text,
              std::string("Level 2 ist lösbar: 9 Tastendrücke.") + test.told);
  }
}

TEST(SolverAnswer, AnAnalysisOutOfTimeSaysSoAndACancelledOneSaysNothing) {
  SolverFindings findings;
  findings.outcome.result = SolveResult::Solved;
  findings.outcome.keys = 3;
  findings.outcome.seconds = 20;
  findings.budgetSeconds = 60;
  findings.analysis.emplace();
  findings.analysis->seconds = 40;
  EXPECT_EQ(SolverAnswer(findings, 1).Text,
            "Level 1 ist lösbar: 3 Tastendrücke. Die Sackgassen konnten in 60 Sekunden nicht "
            "gezählt werden.");
  // The seconds stay as they were, so the flag alone must silence the sentence about the dead
  // ends.
  findings.analysis->cancelled = true;
  EXPECT_EQ(SolverAnswer(findings, 1).Text, "Level 1 ist lösbar: 3 Tastendrücke.");
}

// The seconds to a tenth, rounded, with a full stop.
TEST(SolverProgressText, TellsTheStatesAndTheSecondsToATenth) {
  EXPECT_EQ(SolverProgressText(3, {1234, 12.46}),
            "Level 3 wird gelöst …\nBesuchte Zustände: 1234\nSekunden: 12.5");
  EXPECT_EQ(SolverProgressText(1, {0, 0.04}),
            "Level 1 wird gelöst …\nBesuchte Zustände: 0\nSekunden: 0.0");
}

}  // namespace
