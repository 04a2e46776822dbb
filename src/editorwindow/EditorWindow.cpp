#include "editorwindow/EditorWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>

#include "editor/EditorHistory.h"
#include "editor/LevelTestRunner.h"
#include "editorwindow/EditorSolver.h"
#include "editorwindow/EditorWidgets.h"
#include "levels/CodePage.h"
#include "platform/StandardDialogs.h"
#include "platform/WindowPlacement.h"

namespace quorbel {

namespace {

constexpr int ClientWidth = 675;
constexpr int ClientHeight = 479;
constexpr int PaletteTop = 8;
constexpr int PaletteLeft = 16;  // the first place's left edge; each next place 40 pixels on
constexpr int PaletteStep = 40;
constexpr int CursorTop = 48;

// A palette picture: its component name, cell kind (= picture and Tag), height and tooltip.
// Its place is the kind's palette place (levels/CellKinds.h).
struct PaletteSlot {
  const char* name;
  CellKind kind;
  int height;
  TextId toolTip;
};
// The palette pictures by their given names (Image1 the player, Image6 the earth, Image9 the
// free cell, Image2 stardust, Image4 the sun, Image5 the wall, Image3 the moon); Image7 and
// Image8 only label the two counts.
// The tooltip names the key that chooses the picture's kind: its digit in a map.
constexpr PaletteSlot Palette[] = {
    {"Image1", CellPlayer, 32, TextId::PaletteTipPlayer},
    {"Image6", CellEarth, 32, TextId::PaletteTipEarth},
    {"Image9", CellEmpty, 32, TextId::PaletteTipEmpty},
    {"Image2", CellStardust, 32, TextId::PaletteTipStardust},
    {"Image4", CellSun, 32, TextId::PaletteTipSun},
    {"Image5", CellWall, 33, TextId::PaletteTipWall},
    {"Image3", CellMoon, 32, TextId::PaletteTipMoon},
};
constexpr bool PaletteHoldsThePaletteKinds() {
  for (const PaletteSlot& slot : Palette) {
    if (CellKinds[static_cast<std::size_t>(slot.kind)].palette == NoPlace) return false;
  }
  return std::size(Palette) == PaletteKinds.size();
}
static_assert(PaletteHoldsThePaletteKinds(), "one palette picture for each kind with a place");

std::string ToPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// A cell picture as the preview of a rectangle shows it: paled and framed in the blue of the
// palette's marker, so that a preview is never taken for the finished fill.
QImage PreviewPicture(const QImage& picture) {
  if (picture.isNull()) return picture;
  QImage preview = picture.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&preview);
  painter.fillRect(preview.rect(), QColor(255, 255, 255, 110));
  painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DashLine));
  painter.drawRect(preview.rect().adjusted(0, 0, -1, -1));
  return preview;
}

QLabel* PictureLabel(QWidget* parent, const char* name, const QImage& picture, int left, int top,
                     int height) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(left, top, 32, height);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setPixmap(QPixmap::fromImage(picture));
  return label;
}

}  // namespace

TForm4::TForm4(const CellPictures& pictures, QWidget* parent)
    : QMainWindow(parent), pictures_(pictures), model_(*this) {
  for (std::size_t k = 0; k < previewPictures_.size(); ++k) {
    previewPictures_[k] = PreviewPicture(pictures_.ImageList1[k]);
  }
  setObjectName("Form4");
  setWindowTitle(UiText(TextId::EditorTitle));
  UseWindowFont(*this);
  move(568, 126);

  auto* client = new QWidget(this);
  client->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(client);

  PaintBox1 = new EditorPaintBox(EditorBuffer.Image(), client);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->setGeometry(16, 80, PlayfieldWidth, PlayfieldHeight);
  PaintBox1->OnMouseDown = [this](int x, int y, PressGesture gesture) {
    PaintBox1MouseDown(x, y, gesture);
  };
  PaintBox1->OnMouseMove = [this](int x, int y, bool left) { PaintBox1MouseMove(x, y, left); };
  PaintBox1->OnMouseUp = [this] { PaintBox1MouseUp(); };
  PaintBox1->OnMouseLeave = [this] {
    pointer_ = {-1, -1};
    ShowStatus();
  };
  PaintBox1->OnKey = [this](const QKeyEvent& key) { return PaintBox1KeyDown(key); };

  CreatePalette();
  CreateFields();
  CreateMenu();
  history_ = std::make_unique<EditorHistory>(model_, [this] { ShowModelLevel(); });
  CreateShortcuts();
  CreateLevelMenu();
  CreateStatusLine();
  // Single border, not resizable: the window keeps the size of menu, client area and status
  // line.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  SaveDialog1 = [this](const QString& last, const QString& folder) {
    return RunLevelFileDialog(this, LevelFileDialogPurpose::Save, last, folder);
  };
  OpenDialog1 = [this](const QString& last, const QString& folder) {
    return RunLevelFileDialog(this, LevelFileDialogPurpose::Open, last, folder);
  };

  DrawEditorGrid();
  PresentEditor();
}

// The fields report their last change (the focus leaving them) while the widgets are torn
// down; by then this window must no longer hear them.
TForm4::~TForm4() {
  for (QObject* widget : std::initializer_list<QObject*>{
           LevelauswahlCB, LevelauswahlCB->lineEdit(), SprengEDIT, SprengEDIT->Edit(), EnergieEDIT,
           EnergieEDIT->Edit(), PWEDIT}) {
    widget->disconnect(this);
    widget->removeEventFilter(this);
  }
}

void TForm4::CreatePalette() {
  QWidget* client = centralWidget();
  for (const PaletteSlot& slot : Palette) {
    auto* picture = new PalettePicture(slot.kind, client);
    picture->setObjectName(slot.name);
    const int place = CellKinds[static_cast<std::size_t>(slot.kind)].palette;
    picture->setGeometry(PaletteLeft + PaletteStep * place, PaletteTop, 32, slot.height);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap::fromImage(pictures_.ImageList1.at(slot.kind)));
    picture->setToolTip(UiText(slot.toolTip));
    picture->OnClick = [this](PalettePicture* sender) { Image6Click(sender); };
    picture->setFocusPolicy(Qt::NoFocus);  // a click gives the keyboard to the grid
    palettePictures_.push_back(picture);
  }
  // Labels of the two spin edits; charges and fields are granted as numbers, not painted.
  PictureLabel(client, "Image7", pictures_.ImageList1.at(CellCharge), 312, 8, 32)
      ->setToolTip(UiText(TextId::ChargesToolTip));
  PictureLabel(client, "Image8", pictures_.ImageList1.at(CellEnergyField), 312, 44, 32)
      ->setToolTip(UiText(TextId::FieldsToolTip));

  QImage bar(32, 8, QImage::Format_RGB32);
  bar.fill(QColor(0, 0, 255));
  cursorIMG = PictureLabel(client, "cursorIMG", bar, 16, CursorTop, 8);
  cursorIMG->setFixedHeight(8);
  // The marker starts under the stardust picture, the kind selected at start.
  cursorIMG->move(client->findChild<QWidget*>("Image2")->x(), CursorTop);
}

void TForm4::CreateFields() {
  QWidget* client = centralWidget();
  SprengEDIT = new CountSpinEdit(client);
  SprengEDIT->setObjectName("SprengEDIT");
  SprengEDIT->setGeometry(352, 16, 41, 22);
  EnergieEDIT = new CountSpinEdit(client);
  EnergieEDIT->setObjectName("EnergieEDIT");
  EnergieEDIT->setGeometry(352, 48, 41, 22);
  SprengEDIT->setToolTip(UiText(TextId::ChargesToolTip));
  EnergieEDIT->setToolTip(UiText(TextId::FieldsToolTip));
  for (CountSpinEdit* edit : {SprengEDIT, EnergieEDIT}) {
    edit->setRange(0, 99);
    edit->setValue(0);
  }

  auto* passwortLabel = new QLabel(UiText(TextId::EditorPasswordLabel), client);
  passwortLabel->setObjectName("PasswortLBL");
  passwortLabel->move(408, 8);
  PWEDIT = new QLineEdit(QString::fromStdString(StartPassword), client);
  PWEDIT->setObjectName("PWEDIT");
  PWEDIT->setGeometry(408, 24, 89, 21);
  PWEDIT->setToolTip(UiText(TextId::PasswordToolTip));
  PWEDIT->setMaxLength(static_cast<int>(EditorModel::PasswordMaxLength));
  PasswortFilter = new PasswordValidator(PWEDIT);
  PWEDIT->setValidator(PasswortFilter);
  // The designer's own changes of the three fields are changes of the collection; the fields
  // set by showing a level are not (ShowLevelFields blocks these signals).
  const auto edited = [this] {
    model_.FieldEdited();
    ShowStatus();
  };
  connect(PWEDIT, &QLineEdit::textEdited, this, [this, edited](const QString& text) {
    // What the designer removed of a loaded password's other characters stays out.
    PasswortFilter->AllowCharactersOf(text);
    edited();
  });
  for (CountSpinEdit* edit : {SprengEDIT, EnergieEDIT}) {
    connect(edit->Edit(), &QLineEdit::textEdited, this, edited);
    connect(edit, &QSpinBox::valueChanged, this, edited);
    // A field's change is one undo step, from its first key to leaving the field.
    connect(edit, &QAbstractSpinBox::editingFinished, this, [this] { history_->Record(); });
  }
  connect(PWEDIT, &QLineEdit::editingFinished, this, [this] { history_->Record(); });

  auto* selectorLabel = new QLabel(UiText(TextId::EditorSelectorLabel), client);
  selectorLabel->setObjectName("Label1");
  selectorLabel->move(520, 8);
  LevelauswahlCB = new QComboBox(client);
  LevelauswahlCB->setObjectName("LevelauswahlCB");
  LevelauswahlCB->setGeometry(520, 24, 89, 21);
  LevelauswahlCB->setEditable(true);
  LevelauswahlCB->setInsertPolicy(QComboBox::NoInsert);
  LevelauswahlCB->setFocusPolicy(Qt::StrongFocus);  // the wheel alone does not choose it
  FillSelector(1, 0);
  connect(LevelauswahlCB, &QComboBox::currentIndexChanged, this, &TForm4::LevelauswahlChange);
  connect(LevelauswahlCB->lineEdit(), &QLineEdit::editingFinished, this,
          &TForm4::LevelauswahlEditingFinished);

  setTabOrder(SprengEDIT, EnergieEDIT);
  setTabOrder(EnergieEDIT, PWEDIT);
  setTabOrder(PWEDIT, LevelauswahlCB);
}

void TForm4::CreateMenu() {
  const auto item = [this](QMenu* menu, const char* name, const QString& caption,
                           void (TForm4::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  QMenu* datei = menuBar()->addMenu(UiText(TextId::EditorMenuFile));
  datei->setObjectName("Datei1");
  item(datei, "Laden1", UiText(TextId::EditorMenuLoad), &TForm4::Laden1Click);
  item(datei, "Speichern1", UiText(TextId::EditorMenuSave), &TForm4::Speichern1Click);
  datei->addSeparator()->setObjectName("N1");
  item(datei, "VerschlsseltSpeichern1", UiText(TextId::EditorMenuSaveScrambled),
       &TForm4::VerschlsseltSpeichern1Click);
  item(datei, "Verschlsseltladen1", UiText(TextId::EditorMenuLoadScrambled),
       &TForm4::Verschlsseltladen1Click);

  QMenu* neu = menuBar()->addMenu(UiText(TextId::EditorMenuNew));
  neu->setObjectName("Neu1");
  item(neu, "Level1", UiText(TextId::EditorMenuNewLevel), &TForm4::Level1Click);
  item(neu, "Levelsammlung1", UiText(TextId::EditorMenuNewCollection),
       &TForm4::Levelsammlung1Click);

  QMenu* testen = menuBar()->addMenu(UiText(TextId::EditorMenuTest));
  testen->setObjectName("Testen");
  NurdiesesLevel1 = testen->addAction(UiText(TextId::EditorMenuTestThisLevel));
  NurdiesesLevel1->setObjectName("NurdiesesLevel1");
  QAction* alle = testen->addAction(UiText(TextId::EditorMenuTestAllLevels));
  alle->setObjectName("AlleLEvel1");
  for (QAction* action : {NurdiesesLevel1, alle}) {
    connect(action, &QAction::triggered, this, [this, action] { TestenClick(action); });
  }
}

void TForm4::SetTestRunner(LevelTestRunner* runner) {
  runner_ = runner;
}

// --- Drawing. ---

void TForm4::DrawEditorCell(int kind, int c, int r) {
  EditorBuffer.DrawCell(pictures_.ImageList1, kind, c, r);
}

void TForm4::DrawEditorPreviewCell(int kind, int c, int r) {
  EditorBuffer.DrawOther(previewPictures_.at(static_cast<std::size_t>(kind)), c, r);
}

// A level shown or an undo step draws the whole grid; the canvas draws what changed.
void TForm4::DrawEditorCells(const PlayfieldGrid& grid) {
  EditorBuffer.DrawCells(pictures_.ImageList1, grid);
}

void TForm4::PresentEditor() {
  PaintBox1->repaint();
  ShowStatus();
}

// --- The fields of the shown level. ---

int TForm4::SprengValue() const {
  return SprengEDIT->TypedValue();
}
int TForm4::EnergieValue() const {
  return EnergieEDIT->TypedValue();
}
std::string TForm4::PasswortText() const {
  return Utf8ToCodePageLossy(PWEDIT->text().toStdString());
}

void TForm4::ShowLevelFields(int charges, int fields, const std::string& password) {
  const QSignalBlocker quietSpreng(SprengEDIT);
  const QSignalBlocker quietEnergie(EnergieEDIT);
  const QSignalBlocker quietPasswort(PWEDIT);
  // Fields that show their value already are left alone: setting them would draw them again.
  if (SprengEDIT->text() != QString::number(charges)) SprengEDIT->setValue(charges);
  if (EnergieEDIT->text() != QString::number(fields)) EnergieEDIT->setValue(fields);
  const QString shown = QString::fromStdString(CodePageToUtf8(password));
  PasswortFilter->AllowCharactersOf(shown);
  if (PWEDIT->text() != shown) PWEDIT->setText(shown);
}

// --- The level selector. ---

int TForm4::SelectedIndex() const {
  return LevelauswahlCB->currentIndex();
}

void TForm4::FillSelector(int count, int selected) {
  const QSignalBlocker quiet(LevelauswahlCB);
  LevelauswahlCB->clear();
  for (int k = 1; k <= count; ++k) LevelauswahlCB->addItem("Level" + QString::number(k));
  LevelauswahlCB->setCurrentIndex(selected);
}

void TForm4::SelectQuietly(int index) {
  const QSignalBlocker quiet(LevelauswahlCB);
  LevelauswahlCB->setCurrentIndex(index);
}

// Switching is no undo step; a new map for a level that could not be shown is.
void TForm4::LevelauswahlChange(int selected) {
  history_->Record();
  const auto question = model_.SwitchLevel(selected);
  if (question && Ask(*question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
    model_.ReplaceMapByFreshGrid(selected);
    history_->Record();
    return;
  }
  if (question) SelectQuietly(model_.CurrentLevel);
  history_->Follow();
}

// Typed text that names an entry selects it; any other text is put back to the selected
// entry's name, so the selector never shows a level that is not the one being edited.
void TForm4::LevelauswahlEditingFinished() {
  const int named = LevelauswahlCB->findText(LevelauswahlCB->currentText());
  if (named >= 0) {
    LevelauswahlCB->setCurrentIndex(named);
  }
  LevelauswahlCB->setEditText(LevelauswahlCB->itemText(LevelauswahlCB->currentIndex()));
}

// --- Handlers. ---

void TForm4::Image6Click(PalettePicture* sender) {
  cursorIMG->move(sender->x(), CursorTop);
  model_.SelectKind(sender->Tag);
  PaintBox1->setFocus(Qt::MouseFocusReason);
}

// A stroke, from the press to the release, is one undo step, and so is a rectangle, a line or
// a selection.
void TForm4::PaintBox1MouseDown(int x, int y, PressGesture gesture) {
  if (solverRun_) return;  // the level being searched stays as it is
  history_->Record();
  switch (gesture) {
    case PressGesture::Paint:
      model_.PressAt(x, y);
      break;
    case PressGesture::Rectangle:
      model_.StartRectangle(x, y);
      break;
    case PressGesture::Line:
      model_.LineTo(x, y);
      break;
    case PressGesture::Selection:
      model_.StartSelection(x, y);
      break;
  }
}

void TForm4::PaintBox1MouseMove(int x, int y, bool leftButtonHeld) {
  pointer_ = {x, y};
  ShowStatus();
  if (solverRun_) return;
  if (!model_.RectangleActive()) {
    model_.DragTo(x, y, leftButtonHeld);
  } else if (leftButtonHeld) {
    model_.DragRectangleTo(x, y);
  }
}

void TForm4::PaintBox1MouseUp() {
  model_.FinishRectangle();
  history_->Record();
}

void TForm4::Level1Click() {
  history_->Record();
  const int added = model_.AppendLevel(SelectedIndex());
  FillSelector(model_.LevelCount(), added);
  history_->Record();
}

// A new collection has no file yet: Ctrl+S asks for one instead of writing over the last.
void TForm4::Levelsammlung1Click() {
  if (!MaybeSave(QMessageBox::Yes | QMessageBox::No)) return;
  FillSelector(1, 0);
  model_.NewCollection();
  history_->Forget();
  // Nor does a save dialog offer the old collection's file, where Return would replace it.
  lastPlainFile_.clear();
  lastScrambledFile_.clear();
  ShowStatus();
}

bool TForm4::FormCloseQuery() {
  if (!MaybeSave(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) return false;
  // Nein drops the changes, so that the program's end does not ask a second time.
  model_.Modified = false;
  return true;
}

void TForm4::closeEvent(QCloseEvent* event) {
  // Accepting only hides the window: it lives for the whole run.
  if (FormCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// Every command that would drop unsaved changes asks first: Ja saves them plainly, to the
// collection's file as Ctrl+S does, and lets the command go on only when that save went
// through (not when its dialog was cancelled or the write failed), Nein lets it go on,
// Abbrechen, Escape or the close box keep everything.
bool TForm4::MaybeSave(QMessageBox::StandardButtons buttons) {
  if (!model_.Modified) return true;
  switch (Ask(SaveQuestion(), buttons)) {
    case QMessageBox::Yes:
      return SaveToCollectionFile();
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

void TForm4::Laden1Click() {
  if (!MaybeSave(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) return;
  const QString path = RunDialog(OpenDialog1, lastOpenFile_);
  if (path.isEmpty()) return;
  const EditorLoadResult result = model_.LoadPlainFile(ToPath(path));
  if (result.Loaded) {
    FillSelector(model_.LevelCount(), 0);
    history_->Forget();
    ShowStatus();
  }
  if (result.Message) Show(*result.Message);
  if (result.Loaded) OfferLeftCopy();
}

// A save of this collection that was killed before its rename may have left the newer levels
// complete beside the file.
void TForm4::OfferLeftCopy() {
  auto copy = model_.FindLeftCopy();
  if (!copy ||
      Ask(model_.LeftCopyQuestion(*copy), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return;
  }
  model_.TakeLeftCopy(std::move(*copy));
  FillSelector(model_.LevelCount(), 0);
  history_->Forget();
  ShowStatus();
}

void TForm4::Speichern1Click() {
  SavePlainly();
}

bool TForm4::SavePlainly() {
  history_->Record();
  // Stored before the dialog, so also when it is cancelled.
  model_.LevelSichern(SelectedIndex());
  const QString path = ChooseSaveFile(lastPlainFile_, false);
  return !path.isEmpty() && SavePlainTo(path);
}

bool TForm4::SaveToCollectionFile() {
  if (model_.CollectionFile.empty()) return SavePlainly();
  history_->Record();
  model_.LevelSichern(SelectedIndex());
  return SavePlainTo(QFile::decodeName(QByteArray::fromStdString(model_.CollectionFile)));
}

bool TForm4::SavePlainTo(const QString& path) {
  if (auto message = model_.SavePlainFile(ToPath(path))) {
    Show(*message);
    return false;
  }
  history_->MarkSaved();
  ShowStatus();
  if (auto warning = model_.PasswordWarning()) Show(*warning);
  return true;
}

QString TForm4::ChooseSaveFile(QString& lastFile, bool scrambled) {
  const QString path = RunDialog(SaveDialog1, lastFile);
  if (path.isEmpty()) return {};
  const auto question = model_.ReplaceQuestion(ToPath(path), scrambled);
  if (question && Ask(*question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return {};
  }
  return path;
}

// Its dialog offers the file of the last scrambled save, never the plain one: Return there
// must not write the scrambled form over the collection's plain file.
void TForm4::VerschlsseltSpeichern1Click() {
  history_->Record();
  model_.LevelSichern(SelectedIndex());
  const QString path = ChooseSaveFile(lastScrambledFile_, true);
  if (path.isEmpty()) return;
  if (auto message = model_.SaveScrambledFile(ToPath(path))) {
    Show(*message);
  } else if (auto warning = model_.PasswordWarning()) {
    Show(*warning);
  }
}

void TForm4::Verschlsseltladen1Click() {
  Show({Text(TextId::ErrorCaption), Text(TextId::FunctionSwitchedOff)});
}

void TForm4::TestenClick(QAction* sender) {
  history_->Record();
  if (runner_) model_.StartTestRun(sender == NurdiesesLevel1, SelectedIndex(), *runner_);
}

// --- Dialogs and message boxes. ---

QString TForm4::RunDialog(const FileDialog& dialog, QString& lastFile) {
  const QString chosen = dialog(lastFile, DialogFolder());
  if (!chosen.isEmpty()) {
    lastFile = chosen;
    lastFolder_ = QFileInfo(chosen).absolutePath();
  }
  return chosen;
}

// Never the program's folder, where Qt would open without one.
QString TForm4::DialogFolder() const {
  if (!model_.CollectionFile.empty()) {
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(model_.CollectionFile)))
        .absolutePath();
  }
  if (!lastFolder_.isEmpty()) return lastFolder_;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return documents.isEmpty() ? QDir::homePath() : documents;
}

const Message& TForm4::SaveQuestion() {
  static const Message question{Text(TextId::QuestionCaption), Text(TextId::SaveChangesQuestion),
                                MessageKind::Question};
  return question;
}

QMessageBox::StandardButton TForm4::Ask(const Message& question,
                                        QMessageBox::StandardButtons buttons) {
  QMessageBox box(this);
  SetUpMessageBox(box, question, buttons);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The standard error boxes carry the error icon as the game's do.
void TForm4::Show(const Message& message) {
  QMessageBox box(this);
  SetUpMessageBox(box, message);
  box.exec();
}

}  // namespace quorbel
