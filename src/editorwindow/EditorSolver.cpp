#include "editorwindow/EditorSolver.h"

#include <QProgressDialog>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/StandardDialogs.h"
#include "texts/Text.h"

namespace quorbel {

SolverRun::SolverRun(QWidget* editor, int levelNumber, LevelEntry level, const SolveBudget& budget,
                     std::function<void(const SolverFindings&)> done)
    : editor_(editor),
      levelNumber_(levelNumber),
      done_(std::move(done)),
      dialog_(new QProgressDialog(editor)) {
  dialog_->setObjectName("LoesbarDialog");
  dialog_->setWindowTitle(UiText(TextId::EditorSolvable));
  dialog_->setLabelText(QString::fromStdString(SolverStartText(levelNumber)));
  dialog_->setCancelButtonText(UiText(TextId::ButtonCancel));
  dialog_->setRange(0, 0);  // no end is known: a busy bar
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  dialog_->setMinimumDuration(0);
  // Modal to the whole program: a click into the game window can neither hide the dialog
  // behind it nor play there while the editor waits for the answer.
  dialog_->setWindowModality(Qt::ApplicationModal);
  connect(dialog_, &QProgressDialog::canceled, this, [this] {
    cancel_ = true;
    dialog_->setLabelText(UiText(TextId::SolverCancelling));
  });
  dialog_->show();
  CentreOnEditor();

  // The searches report from their own thread; the dialog is updated on the window's. The
  // seconds shown go on from one search to the next.
  worker_ = std::thread([this, level = std::move(level), budget] {
    const auto start = std::chrono::steady_clock::now();
    const auto report = [this, start](SolveProgress progress) {
      progress.seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      QMetaObject::invokeMethod(
          this, [this, progress] { ShowProgress(progress); }, Qt::QueuedConnection);
    };
    const SolverSearches searches{
        [this, report](const LevelEntry& searched, const SolveBudget& rest) {
          return SolveLevel(searched, rest, &cancel_, report);
        },
        [this, report](const LevelEntry& searched, const AnalysisBudget& rest) {
          return AnalyseLevel(searched, rest, &cancel_, report);
        }};
    SolverFindings findings;
    try {
      findings = FindSolverFindings(level, budget, searches);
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
  if (cancel_) return;
  dialog_->setLabelText(QString::fromStdString(SolverProgressText(levelNumber_, progress)));
  CentreOnEditor();
}

// Over the middle of the editor, also once the lines of the progress have made it taller.
void SolverRun::CentreOnEditor() {
  dialog_->adjustSize();
  dialog_->move(editor_->frameGeometry().center() - dialog_->rect().center());
}

void SolverRun::Finish(const SolverFindings& findings) {
  worker_.join();
  dialog_->hide();
  done_(findings);
}

}  // namespace quorbel
