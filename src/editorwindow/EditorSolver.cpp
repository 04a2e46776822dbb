#include "editorwindow/EditorSolver.h"

#include <QProgressDialog>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/StandardDialogs.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

QString StartText(int levelNumber) {
  return QString::fromStdString(Format(TextId::SolverProgressStart, {{"level", levelNumber}}));
}

QString ProgressText(int levelNumber, const SolveProgress& progress) {
  return QString::fromStdString(
      Format(TextId::SolverProgress,
             {{"level", levelNumber},
              {"states", static_cast<long long>(progress.states)},
              {"seconds", QString::number(progress.seconds, 'f', 1).toStdString()}}));
}

}  // namespace

SolverRun::SolverRun(QWidget* editor, int levelNumber, LevelEntry level, const SolveBudget& budget,
                     std::function<void(const SolverFindings&)> done)
    : editor_(editor),
      levelNumber_(levelNumber),
      done_(std::move(done)),
      dialog_(new QProgressDialog(editor)) {
  dialog_->setObjectName("LoesbarDialog");
  dialog_->setWindowTitle(UiText(TextId::EditorSolvable));
  dialog_->setLabelText(StartText(levelNumber));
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
    left.seconds = budget.seconds - spent;
    left.shortest = false;
    return left;
  };
  const auto oneFewer = [&](std::uint8_t LevelEntry::*count) -> std::optional<SolveResult> {
    const auto left = rest();
    if (level.*count == 0 || !left) return std::nullopt;
    LevelEntry fewer = level;
    --(fewer.*count);
    const SolveOutcome outcome = searches.solve(fewer, *left);
    spent += outcome.seconds;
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

SolverRun::~SolverRun() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
  delete dialog_;
}

void SolverRun::ShowProgress(const SolveProgress& progress) {
  if (cancel_) return;
  dialog_->setLabelText(ProgressText(levelNumber_, progress));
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

namespace {

// " 38 % der erreichbaren Stellungen sind Sackgassen.": whole percent, but never 0 when there
// is a dead end nor 100 when a state can still be won.
std::string DeadShare(const LevelAnalysis& analysis) {
  const double share = 100.0 * static_cast<double>(analysis.dead) /
                       static_cast<double>(std::max<std::uint64_t>(analysis.states, 1));
  long percent = std::lround(share);
  if (analysis.dead > 0) percent = std::max(percent, 1L);
  if (analysis.winning > 0) percent = std::min(percent, 99L);
  return " " + Format(TextId::SolverDeadShare, {{"percent", percent}});
}

// What a search with one of the level's `count` charges or fields fewer proved, or nothing.
std::string NeedText(std::optional<SolveResult> oneFewer, int count, TextId one, TextId all,
                     TextId oneSpare, TextId someSpare) {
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
  if (outcome.cancelled) return {caption, Text(TextId::SolverCancelled)};
  return {caption, Format(TextId::SolverNoAnswer, {{"seconds", std::lround(outcome.seconds)}})};
}

}  // namespace quorbel
