// The editor window's commands beyond its menus: the keyboard shortcuts for undo, redo and
// quick save, the keys of the grid, the context menu of the level selector and the status
// line. They change nothing the menus show.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <cstdlib>

#include "editor/EditorHistory.h"
#include "editor/LevelTestRunner.h"
#include "editorwindow/EditorSolver.h"
#include "editorwindow/EditorWidgets.h"
#include "editorwindow/EditorWindow.h"
#include "levels/LevelLink.h"
#include "platform/StandardDialogs.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

const QKeySequence UndoKey(Qt::CTRL | Qt::Key_Z);
const QList<QKeySequence> RedoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
const QKeySequence QuickSaveKey(Qt::CTRL | Qt::Key_S);
const QKeySequence SolveKey(Qt::CTRL | Qt::Key_L);

// The speeds of "Vorspielen" under the answer's text, in the order of ReplaySpeed.
QComboBox* AddSpeedChoice(QMessageBox& box, ReplaySpeed chosen) {
  auto* row = new QWidget(&box);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QString::fromStdString(Text(TextId::ReplaySpeedLabel)), row));
  auto* speed = new QComboBox(row);
  speed->setObjectName("VorspielTempo");
  for (TextId name :
       {TextId::ReplaySlow, TextId::ReplayNormal, TextId::ReplayFast, TextId::ReplayAtOnce}) {
    speed->addItem(QString::fromStdString(Text(name)));
  }
  speed->setCurrentIndex(static_cast<int>(chosen));
  layout->addWidget(speed);
  layout->addStretch();
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addWidget(row, grid->rowCount(), 0, 1, grid->columnCount());
  }
  return speed;
}

bool IsHistoryKey(const QKeyEvent& key) {
  const QKeySequence pressed(key.keyCombination());
  return pressed == UndoKey || RedoKeys.contains(pressed);
}

}  // namespace

void TForm4::CreateShortcuts() {
  const auto shortcut = [this](const char* name, const QString& text,
                               const QList<QKeySequence>& keys, void (TForm4::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);  // a shortcut of the window, in no menu
  };
  shortcut("Rueckgaengig", UiText(TextId::EditorUndo), {UndoKey}, &TForm4::RueckgaengigClick);
  shortcut("Wiederholen", UiText(TextId::EditorRedo), RedoKeys, &TForm4::WiederholenClick);
  shortcut("SchnellSpeichern", UiText(TextId::EditorMenuSave), {QuickSaveKey},
           &TForm4::SchnellSpeichernClick);
  shortcut("Loesbar", UiText(TextId::EditorSolvable), {SolveKey}, &TForm4::LoesbarClick);
  // The text fields would take these keys for their own undo; the collection's history has
  // them, and a change still being typed is its last step.
  for (QWidget* field : {static_cast<QWidget*>(SprengEDIT), static_cast<QWidget*>(EnergieEDIT),
                         static_cast<QWidget*>(PWEDIT), static_cast<QWidget*>(LevelauswahlCB)}) {
    field->installEventFilter(this);
  }
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
  // Left unaccepted, the key goes on to the window's shortcut.
  if (event->type() == QEvent::ShortcutOverride && IsHistoryKey(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  // The wheel switches levels only in the selector the designer chose: a scroll that passes
  // over it must not change the level shown.
  if (event->type() == QEvent::Wheel && watched == LevelauswahlCB && !LevelauswahlCB->hasFocus()) {
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm4::CreateLevelMenu() {
  LevelMenu = new QMenu(this);
  LevelMenu->setObjectName("LevelMenu");
  const auto entry = [this](const char* name, const QString& caption, auto handler) {
    QAction* action = LevelMenu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
  };
  entry("LevelDuplizieren", UiText(TextId::EditorDuplicateLevel),
        [this] { LevelDuplizierenClick(); });
  entry("LevelLoeschen", UiText(TextId::EditorDeleteLevel), [this] { LevelLoeschenClick(); });
  entry("LevelNachVorn", UiText(TextId::EditorLevelForward), [this] { LevelVerschiebenClick(-1); });
  entry("LevelNachHinten", UiText(TextId::EditorLevelBackward),
        [this] { LevelVerschiebenClick(+1); });
  LevelMenu->addSeparator();
  entry("LevelLoesbar", UiText(TextId::EditorSolvable), [this] { LoesbarClick(); });
  entry("LinkKopieren", UiText(TextId::EditorCopyLink), [this] { LinkKopierenClick(); });
  // The editable selector's text field would show its own menu of cut and paste.
  for (QWidget* target :
       {static_cast<QWidget*>(LevelauswahlCB), static_cast<QWidget*>(LevelauswahlCB->lineEdit())}) {
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(target, &QWidget::customContextMenuRequested, this,
            [this, target](const QPoint& at) { LevelMenuPopup(target->mapToGlobal(at)); });
  }
}

void TForm4::CreateStatusLine() {
  QStatusBar* line = statusBar();
  line->setObjectName("EditorStatusBar");
  line->setSizeGripEnabled(false);
  const auto label = [line](const char* name, int stretch) {
    auto* shown = new QLabel(line);
    shown->setObjectName(name);
    line->addWidget(shown, stretch);
    return shown;
  };
  DateiLBL = label("DateiLBL", 0);
  FeldLBL = label("FeldLBL", 1);
  AnzahlLBL = new QLabel(line);
  AnzahlLBL->setObjectName("AnzahlLBL");
  line->addPermanentWidget(AnzahlLBL);
  // The texts follow once per pass of the event loop, after the grid: a label changed before
  // the grid's own repaint would be drawn inside it, and each paint step would wait for it.
  statusTimer_ = new QTimer(this);
  statusTimer_->setSingleShot(true);
  statusTimer_->setInterval(0);
  connect(statusTimer_, &QTimer::timeout, this, &TForm4::RefreshStatus);
  RefreshStatus();
}

void TForm4::ShowStatus() {
  if (statusTimer_) statusTimer_->start();  // none before the status line exists
}

void TForm4::RefreshStatus() {
  DateiLBL->setText(QFile::decodeName(QByteArray::fromStdString(model_.FileStatus())));
  FeldLBL->setText(QString::fromStdString(model_.CellStatus(pointer_.x(), pointer_.y())));
  AnzahlLBL->setText(QString::fromStdString(model_.CountStatus()));
}

// A note stands for a while where the file and the cell are shown.
void TForm4::ShowNote(const QString& note) {
  constexpr int NoteMilliseconds = 8000;
  statusBar()->showMessage(note, NoteMilliseconds);
}

// The grid's own keys: a digit chooses the palette's kind of that map digit, if it has one, F fills
// the area under the pointer, Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste a selection at the
// cell under the pointer. Every other key goes on to the window; no field hears it.
bool TForm4::PaintBox1KeyDown(const QKeyEvent& key) {
  if (solverRun_) return true;
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier && key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) {
    const int kind = key.key() - Qt::Key_0;
    for (PalettePicture* picture : palettePictures_) {
      if (picture->Tag == kind) Image6Click(picture);
    }
    return true;
  }
  history_->Record();
  if (modifiers == Qt::NoModifier && key.key() == Qt::Key_F) {
    model_.FloodFill(pointer_.x(), pointer_.y());
  } else if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_C) {
    if (model_.Copy()) ShowNote(QString::fromStdString(Text(TextId::SelectionCopied)));
  } else if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_X) {
    model_.Cut();
  } else if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_V) {
    model_.Paste(pointer_.x(), pointer_.y());
  } else {
    return false;  // on to the window, past every field
  }
  history_->Record();  // what the tool changed is one step
  return true;
}

void TForm4::LevelMenuPopup(const QPoint& globalPosition) {
  const int shown = model_.CurrentLevel;
  LevelMenu->findChild<QAction*>("LevelLoeschen")->setEnabled(model_.LevelCount() > 1);
  LevelMenu->findChild<QAction*>("LevelNachVorn")->setEnabled(shown > 0);
  LevelMenu->findChild<QAction*>("LevelNachHinten")->setEnabled(shown + 1 < model_.LevelCount());
  LevelMenu->popup(globalPosition);
}

void TForm4::ShowModelLevel() {
  if (LevelauswahlCB->count() == model_.LevelCount()) {
    SelectQuietly(model_.CurrentLevel);
  } else {
    FillSelector(model_.LevelCount(), model_.CurrentLevel);
  }
  ShowStatus();  // an undo back to the saved state takes the mark away
}

void TForm4::RueckgaengigClick() {
  history_->Undo();
}

void TForm4::WiederholenClick() {
  history_->Redo();
}

// Saves plainly where the collection was loaded from or last saved to, without a dialog; the
// first time it is "Speichern" with its dialog.
void TForm4::SchnellSpeichernClick() {
  SaveToCollectionFile();
}

void TForm4::LevelDuplizierenClick() {
  history_->Record();
  model_.DuplicateLevel(SelectedIndex());
  ShowModelLevel();
  history_->Record();
}

void TForm4::LevelLoeschenClick() {
  history_->Record();
  const int selected = SelectedIndex();
  if (auto refusal = model_.DeletionRefusal(selected)) {
    Show(*refusal);
    return;
  }
  const Message question{Text(TextId::QuestionCaption),
                         Format(TextId::DeleteLevelQuestion, {{"level", selected + 1}}),
                         MessageKind::Question};
  if (Ask(question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return;
  model_.DeleteLevel(selected);
  ShowModelLevel();
  history_->Record();
}

void TForm4::LevelVerschiebenClick(int step) {
  history_->Record();
  if (!model_.MoveLevel(SelectedIndex(), step)) return;
  ShowModelLevel();
  history_->Record();
}

// Searches the shown level as it is painted and typed; the answer names it by its number.
void TForm4::LoesbarClick() {
  if (solverRun_) return;
  history_->Record();
  EditorState solved = model_.Snapshot();
  if (!ShownLevelPlayable(solved)) return;
  const LevelEntry& level = solved.Levels[static_cast<std::size_t>(solved.CurrentLevel)];
  solverRun_ = std::make_unique<SolverRun>(
      this, solved.CurrentLevel + 1, level, SolverBudget,
      [this, solved](const SolverFindings& findings) { SolverFinished(findings, solved); });
}

// The solver and the browser edition play by the game's rules, which lay only the cell kinds
// 0 to 8; a map they cannot lay is refused with its message, naming the level.
bool TForm4::ShownLevelPlayable(const EditorState& state) {
  if (auto refusal = EditorModel::UnplayableShownLevel(state)) {
    Show(*refusal);
    return false;
  }
  return true;
}

// The shown level as it is painted and typed, as a link to the browser edition on the
// clipboard: the fragment, with the page's address from QUORBEL_WEB_URL in front when set.
void TForm4::LinkKopierenClick() {
  const EditorState shown = model_.Snapshot();
  if (!ShownLevelPlayable(shown)) return;
  const char* page = std::getenv("QUORBEL_WEB_URL");
  const std::string link =
      std::string(page ? page : "") +
      LevelLinkFragment({shown.Levels[static_cast<std::size_t>(shown.CurrentLevel)]});
  QGuiApplication::clipboard()->setText(QString::fromStdString(link));
  ShowNote(QString::fromStdString(
      Format(TextId::LinkCopied, {{"level", shown.CurrentLevel + 1}, {"link", link}})));
}

void TForm4::SolverFinished(const SolverFindings& findings, const EditorState& solved) {
  solverRun_.release()->deleteLater();  // its dialog's signal is still on the stack
  const SolveOutcome& outcome = findings.outcome;
  const int levelNumber = solved.CurrentLevel + 1;
  const Message answer = SolverAnswer(findings, levelNumber);
  QMessageBox box(this);
  SetUpMessageBox(box, answer);
  box.setObjectName("LoesbarAntwort");
  // Beside the other buttons Qt would find no button for Escape.
  box.setEscapeButton(QMessageBox::Ok);
  QPushButton* keep = nullptr;
  QPushButton* play = nullptr;
  QComboBox* speed = nullptr;
  if (outcome.result == SolveResult::Solved) {
    keep = box.addButton(QMessageBox::Save);
    keep->setText(QString::fromStdString(Text(TextId::SaveSolutionButton)));
    if (runner_) {
      play = box.addButton(QMessageBox::Apply);
      play->setText(QString::fromStdString(Text(TextId::ReplayButton)));
      speed = AddSpeedChoice(box, replaySpeed_);
    }
  }
  box.exec();
  if (speed) replaySpeed_ = static_cast<ReplaySpeed>(speed->currentIndex());
  if (keep && box.clickedButton() == keep) {
    const auto saved = model_.SaveSolution(levelNumber, outcome.keys, outcome.tape);
    if (saved.Message) Show(*saved.Message);
    if (!saved.Path.empty()) {
      ShowNote(QString::fromStdString(Format(
          TextId::SolutionSaved, {{"file", QFile::decodeName(QByteArray::fromStdString(saved.Path))
                                               .section('/', -1)
                                               .toStdString()}})));
    }
  }
  if (play && box.clickedButton() == play) {
    runner_->PlayTape(solved.Levels, solved.CurrentLevel, outcome.tape, replaySpeed_, [this] {
      ShowNote(QString::fromStdString(Text(TextId::ReplayStoppedByKey)));
    });
    runner_->BringGameToFront();
  }
}

}  // namespace quorbel
