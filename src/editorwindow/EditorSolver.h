#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "editor/EditorModel.h"
#include "solver/SolverAnswer.h"

class QProgressDialog;
class QWidget;

namespace quorbel {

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

}  // namespace quorbel
