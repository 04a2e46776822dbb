#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

#include "editor/EditorModel.h"
#include "solver/Solver.h"

class QProgressDialog;
class QWidget;

namespace quorbel {

// "Lösbar?": one search of the solver for the shown level, on a worker thread, with a dialog
// that shows the states visited and the seconds and has "Abbrechen". The dialog is modal to the
// editor, which keeps drawing but takes no painting meanwhile. When the search ends (solved,
// unsolvable, out of budget or cancelled) `done` runs on the window's thread; the owner may then
// delete the run.
class SolverRun : public QObject {
 public:
  SolverRun(QWidget* editor, int levelNumber, LevelEntry level, const SolveBudget& budget,
            std::function<void(const SolveOutcome&)> done);
  ~SolverRun() override;  // cancels a search still running and waits for it
  SolverRun(const SolverRun&) = delete;
  SolverRun& operator=(const SolverRun&) = delete;

  QProgressDialog* Dialog() const { return dialog_; }

 private:
  void ShowProgress(const SolveProgress& progress);
  void Finish(const SolveOutcome& outcome);

  int levelNumber_;
  std::function<void(const SolveOutcome&)> done_;
  std::atomic<bool> cancel_{false};
  QProgressDialog* dialog_;
  std::thread worker_;
};

// What the editor tells of a search of level `levelNumber`: caption and text of its message.
Message SolverAnswer(const SolveOutcome& outcome, int levelNumber);

}  // namespace quorbel
