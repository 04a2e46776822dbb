#include "editorwindow/EditorSolver.h"

#include <QProgressDialog>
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
                     std::function<void(const SolveOutcome&)> done)
    : levelNumber_(levelNumber), done_(std::move(done)), dialog_(new QProgressDialog(editor)) {
  dialog_->setObjectName("LoesbarDialog");
  dialog_->setWindowTitle("Lösbar?");
  dialog_->setLabelText(StartText(levelNumber));
  dialog_->setCancelButtonText("Abbrechen");
  dialog_->setRange(0, 0);  // no end is known: a busy bar
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  dialog_->setMinimumDuration(0);
  dialog_->setWindowModality(Qt::WindowModal);
  connect(dialog_, &QProgressDialog::canceled, this, [this] {
    cancel_ = true;
    dialog_->setLabelText("Wird abgebrochen …");
  });
  dialog_->show();

  // The search reports from its own thread; the dialog is updated on the window's.
  worker_ = std::thread([this, level = std::move(level), budget] {
    SolveOutcome outcome;
    try {
      outcome = SolveLevel(level, budget, &cancel_, [this](const SolveProgress& progress) {
        QMetaObject::invokeMethod(
            this, [this, progress] { ShowProgress(progress); }, Qt::QueuedConnection);
      });
    } catch (const std::invalid_argument&) {
      outcome.result = SolveResult::Unknown;  // the window checks the map before it starts
    }
    QMetaObject::invokeMethod(
        this, [this, outcome] { Finish(outcome); }, Qt::QueuedConnection);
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

void SolverRun::Finish(const SolveOutcome& outcome) {
  worker_.join();
  dialog_->hide();
  done_(outcome);
}

Message SolverAnswer(const SolveOutcome& outcome, int levelNumber) {
  const std::string level = "Level " + std::to_string(levelNumber);
  switch (outcome.result) {
    case SolveResult::Solved:
      return {"Lösbar?", level + " ist lösbar: " + std::to_string(outcome.keys) + " Tastendrücke."};
    case SolveResult::Unsolvable:
      return {"Lösbar?", level + " ist nicht lösbar, auch nicht mit Geduld."};
    case SolveResult::Unknown:
      break;
  }
  return {"Lösbar?",
          "Keine Antwort nach " + std::to_string(std::lround(outcome.seconds)) + " Sekunden."};
}

}  // namespace quorbel
