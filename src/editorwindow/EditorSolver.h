#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "editor/EditorModel.h"
#include "solver/Analysis.h"
#include "solver/Solver.h"

class QProgressDialog;
class QWidget;

namespace quorbel {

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

// "Lösbar?": one search of the solver for the shown level, on a worker thread, then the
// analysis of a level it solved; a dialog shows the states visited and the seconds and has
// "Abbrechen". The dialog stands over the editor and is modal to the whole program: both
// windows keep drawing but take no input meanwhile. When the run ends (solved, unsolvable, out
// of budget or cancelled) `done` runs on the window's thread; the owner may then delete the
// run.
class SolverRun : public QObject {
 public:
  SolverRun(QWidget* editor, int levelNumber, LevelEntry level, const SolveBudget& budget,
            std::function<void(const SolverFindings&)> done);
  ~SolverRun() override;  // cancels a search still running and waits for it
  SolverRun(const SolverRun&) = delete;
  SolverRun& operator=(const SolverRun&) = delete;

  QProgressDialog* Dialog() const { return dialog_; }

 private:
  void ShowProgress(const SolveProgress& progress);
  void CentreOnEditor();
  void Finish(const SolverFindings& findings);

  QWidget* editor_;
  int levelNumber_;
  std::function<void(const SolverFindings&)> done_;
  std::atomic<bool> cancel_{false};
  QProgressDialog* dialog_;
  std::thread worker_;
};

// What the editor tells of a search of level `levelNumber`: caption and text of its message.
// A solved level's answer adds what the searches proved of its charges and fields and the share
// of dead ends, or that the analysis ran out; it never tells a need that was not proved.
Message SolverAnswer(const SolverFindings& findings, int levelNumber);

}  // namespace quorbel
