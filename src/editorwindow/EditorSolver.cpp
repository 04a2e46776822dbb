#include "editorwindow/EditorSolver.h"

#include <QProgressDialog>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace quorbel {

namespace {

QString StartText(int levelNumber) {
  return QString("Level %1 wird gelöst …").arg(levelNumber);
}

QString ProgressText(int levelNumber, const SolveProgress& progress) {
  return StartText(levelNumber) + QString("\nBesuchte Zustände: %1\nSekunden: %2")
                                      .arg(progress.states)
                                      .arg(progress.seconds, 0, 'f', 1);
}

}  // namespace

SolverRun::SolverRun(QWidget* editor, int levelNumber, LevelEntry level, const SolveBudget& budget,
                     std::function<void(const SolverFindings&)> done)
    : levelNumber_(levelNumber), done_(std::move(done)), dialog_(new QProgressDialog(editor)) {
  dialog_->setObjectName("LoesbarDialog");
  dialog_->setWindowTitle("Lösbar?");
  dialog_->setLabelText(StartText(levelNumber));
  dialog_->setCancelButtonText("Abbrechen");
  dialog_->setRange(0, 0);  // no end is known: a busy bar
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  dialog_->setMinimumDuration(0);
  // Modal to the whole program: a click into the game window can neither hide the dialog
  // behind it nor play there while the editor waits for the answer.
  dialog_->setWindowModality(Qt::ApplicationModal);
  connect(dialog_, &QProgressDialog::canceled, this, [this] {
    cancel_ = true;
    dialog_->setLabelText("Wird abgebrochen …");
  });
  dialog_->show();

  // The search reports from its own thread; the dialog is updated on the window's.
  worker_ = std::thread([this, level = std::move(level), budget] {
    SolverFindings findings;
    double secondsBefore = 0;  // of the search, while the analysis runs
    const auto report = [this, &secondsBefore](SolveProgress progress) {
      progress.seconds += secondsBefore;
      QMetaObject::invokeMethod(
          this, [this, progress] { ShowProgress(progress); }, Qt::QueuedConnection);
    };
    try {
      findings.outcome = SolveLevel(level, budget, &cancel_, report);
      secondsBefore = findings.outcome.seconds;
      if (findings.outcome.result == SolveResult::Solved && secondsBefore < budget.seconds) {
        const AnalysisBudget rest{budget.seconds - secondsBefore, budget.states};
        const LevelAnalysis analysis = AnalyseLevel(level, rest, &cancel_, report);
        if (analysis.complete) findings.analysis = analysis;
      }
    } catch (const std::invalid_argument&) {
      findings.outcome.result = SolveResult::Unknown;  // the window checks the map first
    }
    QMetaObject::invokeMethod(
        this, [this, findings] { Finish(findings); }, Qt::QueuedConnection);
  });
}

SolverRun::~SolverRun() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
  delete dialog_;
}

void SolverRun::ShowProgress(const SolveProgress& progress) {
  if (!cancel_) dialog_->setLabelText(ProgressText(levelNumber_, progress));
}

void SolverRun::Finish(const SolverFindings& findings) {
  worker_.join();
  dialog_->hide();
  done_(findings);
}

namespace {

// " 38 % der erreichbaren Stellungen sind Sackgassen.": whole percent, but never 0 when there
// is a dead end nor 100 when a state can still be won.
std::string DeadShare(const LevelAnalysis& analysis) {
  const double share = 100.0 * static_cast<double>(analysis.dead) /
                       static_cast<double>(std::max<std::uint64_t>(analysis.states, 1));
  long percent = std::lround(share);
  if (analysis.dead > 0) percent = std::max(percent, 1L);
  if (analysis.winning > 0) percent = std::min(percent, 99L);
  return " " + std::to_string(percent) + " % der erreichbaren Stellungen sind Sackgassen.";
}

}  // namespace

Message SolverAnswer(const SolverFindings& findings, int levelNumber) {
  const SolveOutcome& outcome = findings.outcome;
  const std::string level = "Level " + std::to_string(levelNumber);
  switch (outcome.result) {
    case SolveResult::Solved:
      return {"Lösbar?", level + " ist lösbar: " + std::to_string(outcome.keys) + " Tastendrücke." +
                             (findings.analysis ? DeadShare(*findings.analysis) : "")};
    case SolveResult::Unsolvable:
      return {"Lösbar?", level + " ist nicht lösbar, auch nicht mit Geduld."};
    case SolveResult::Unknown:
      break;
  }
  if (outcome.cancelled) return {"Lösbar?", "Die Suche wurde abgebrochen."};
  return {"Lösbar?",
          "Keine Antwort nach " + std::to_string(std::lround(outcome.seconds)) + " Sekunden."};
}

}  // namespace quorbel
