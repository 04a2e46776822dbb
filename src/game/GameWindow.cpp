#include "game/GameWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <chrono>

#include "editorwindow/EditorWindow.h"
#include "engine/HelpTexts.h"
#include "engine/LevelSetLoading.h"
#include "game/SoundFiles.h"
#include "help/HelpWindow.h"
#include "levels/CodePage.h"
#include "levels/FileAccess.h"
#include "levels/LevelFile.h"
#include "levels/LevelMap.h"
#include "levels/ProgramRandom.h"
#include "password/PasswordDialog.h"
#include "platform/PanelStatusBar.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFolders.h"
#include "platform/SoundOutput.h"
#include "platform/StandardDialogs.h"
#include "platform/WindowPlacement.h"
#include "resources/CellArt.h"
#include "texts/ProgramVersion.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

constexpr int StripHeight = TileSize;
constexpr int StatusHeight = 20;
constexpr int ClientWidth = PlayfieldWidth;
constexpr int ClientHeight = StripHeight + PlayfieldHeight + 1 + StatusHeight;  // 437

std::size_t Slot(SoundId sound) {
  return static_cast<std::size_t>(sound);
}

}  // namespace

TForm1::TForm1(SoundOutput& sound, QWidget* parent)
    : QMainWindow(parent), sound_(sound), pictures_(LoadCellPictures()), engine_(*this) {
  PictureFolder = FindPictureFolder(QCoreApplication::applicationDirPath());
  LevelFolder = FindLevelFolder(QCoreApplication::applicationDirPath());
  ChooseLevelFile = [this](const QString& folder) {
    return RunLevelFileDialog(this, LevelFileDialogPurpose::Open, {}, folder);
  };
  BuildWindow();
  BuildMenu();
  FormCreate();
}

TForm1::~TForm1() {
  sound_.Close();
}

void TForm1::BuildWindow() {
  setWindowTitle(QString::fromUtf8(ApplicationTitle));
  UseWindowFont(*this);
  setFocusPolicy(Qt::StrongFocus);

  auto* client = new QWidget(this);
  client->setFocusPolicy(Qt::NoFocus);
  client->setFixedSize(ClientWidth, ClientHeight);
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  Image1 = new PictureBox(client);
  Image1->setGeometry(0, 0, ClientWidth, StripHeight);
  PaintBox1 = new PaintBox(client);
  PaintBox1->setGeometry(0, StripHeight, PlayfieldWidth, PlayfieldHeight);
  PaintBox1->SetOnPaint([this](QPainter& painter) { PaintBox1Paint(painter); });
  StatusBar1 = new PanelStatusBar({100, 100, 100}, client);
  StatusBar1->setGeometry(0, ClientHeight - StatusHeight, ClientWidth, StatusHeight);
  StatusBar1->SetPanelToolTip(0, QString::fromStdString(Text(TextId::PanelSunsTip)));
  StatusBar1->SetPanelToolTip(1, QString::fromStdString(Text(TextId::PanelChargesTip)));
  StatusBar1->SetPanelToolTip(2, QString::fromStdString(Text(TextId::PanelFieldsTip)));
  StatusBar1->SetPanelToolTip(3, QString::fromStdString(Text(TextId::PanelLevelTip)));

  SonnenIMG = new PictureBox(StatusBar1);
  SprengladungenIMG = new PictureBox(StatusBar1);
  EnergiefelderIMG = new PictureBox(StatusBar1);
  for (PictureBox* icon : {SonnenIMG, SprengladungenIMG, EnergiefelderIMG}) {
    icon->resize(16, 16);
    icon->SetStretch(true);
  }

  Timer1 = new QTimer(this);
  Timer1->setInterval(FallTimerInterval);
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, [this] { engine_.Steinefallen(); });
  TapeTimer = new QTimer(this);
  TapeTimer->setInterval(Timer1->interval());
  connect(TapeTimer, &QTimer::timeout, this, [this] { TapeTick(); });

  // The window keeps the size of its client area and the menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  QMenu* datei = bar->addMenu(QString::fromStdString(Text(TextId::MenuFile)));
  Levelladen1 = datei->addAction(QString::fromStdString(Text(TextId::MenuLoadLevels)));
  Ende1 = datei->addAction(QString::fromStdString(Text(TextId::MenuEnd)));
  // Entries of the bar itself act when they are clicked there.
  Nein1 = bar->addAction(QString::fromStdString(Text(TextId::MenuGoToLevel)));
  QMenu* hilfe = bar->addMenu(QString::fromStdString(Text(TextId::MenuHelp)));
  Hilfe2 = hilfe->addAction(QString::fromStdString(Text(TextId::MenuHelpWindow)));
  ber1 = hilfe->addAction(QString::fromStdString(Text(TextId::MenuAbout)));
  LevelEditor1 = bar->addAction(QString::fromStdString(Text(TextId::MenuLevelEditor)));
  BildSpeichern1 = bar->addAction(QString::fromStdString(Text(TextId::MenuSavePicture)));

  connect(Levelladen1, &QAction::triggered, this, &TForm1::Levelladen1Click);
  connect(Ende1, &QAction::triggered, this, &TForm1::EndeClick);
  connect(Nein1, &QAction::triggered, this, &TForm1::Nein1Click);
  connect(Hilfe2, &QAction::triggered, this, &TForm1::Hilfe1Click);
  connect(ber1, &QAction::triggered, this, &TForm1::ber1Click);
  connect(LevelEditor1, &QAction::triggered, this, &TForm1::LevelEditor1Click);
  connect(BildSpeichern1, &QAction::triggered, this, &TForm1::BildSpeichern1Click);
}

void TForm1::OpenSound() {
  if (const auto error = sound_.Open()) {
    ShowError(Format(TextId::SoundCannotBeOpened, {{"reason", *error}}));
  }
}

void TForm1::FormCreate() {
  SeedProgramRandom(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  engine_.PictureNo = 0;
  engine_.PlayerX = 320;
  engine_.PlayerY = 224;
  engine_.SunsLeft = 0;
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  centralWidget()->setPalette(black);
  engine_.SetUpBuiltinLevels();

  SonnenIMG->SetPicture(pictures_.ImageList1[CellSun]);
  SonnenIMG->move(5, 2);
  SprengladungenIMG->SetPicture(pictures_.ImageList1[CellCharge]);
  SprengladungenIMG->move(105, 2);
  EnergiefelderIMG->SetPicture(pictures_.ImageList1[CellEnergyField]);
  EnergiefelderIMG->move(205, 3);

  QImage strip(ClientWidth, StripHeight, QImage::Format_RGB32);
  QPainter painter(&strip);
  for (int i = 0; i < PlayfieldColumns; ++i)
    painter.drawImage(TileSize * i, 0, pictures_.ImageList1[CellWall]);
  painter.end();
  Image1->SetPicture(strip);

  BackBuffer_.FillAllBlack();
  engine_.LevelNo = 0;
  engine_.NextLevel();
  ReadSounds();
}

// A file that cannot be read ends the reading there: it and the files after it stay silent.
void TForm1::ReadSounds() {
  QStringList names;
  for (const auto& sound : SoundFiles) names.append(QString::fromLatin1(sound.name));
  const QDir folder(
      FindSoundFolder(QDir::currentPath(), QCoreApplication::applicationDirPath(), names));
  for (const auto& [id, name] : SoundFiles) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    if (!file.exists()) {
      ShowError(Text(TextId::SoundFileNotFound));
      return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
      ShowError(Text(TextId::SoundFileAccessDenied));
      return;
    }
    const QByteArray bytes = file.readAll();
    sound_.Load(Slot(id),
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  }
}

void TForm1::SetWindows(TForm2* form2, TForm3* form3, TForm4* form4) {
  form2_ = form2;
  form3_ = form3;
  form4_ = form4;
}

void TForm1::ShowCentred() {
  CentreOnScreen(*this);
  show();
}

void TForm1::PaintBox1Paint(QPainter& painter) {
  painter.drawImage(QPoint(0, 0), BackBuffer_.Image());
}

// --- Keys and closing ---

std::uint16_t GameKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Return;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_Shift:
      return Key::Shift;
    case Qt::Key_Control:
      return Key::Control;
    case Qt::Key_Alt:
      return Key::Alt;
    default:
      break;
  }
  // Qt numbers letters and digits by their upper-case character, as the game does.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return static_cast<std::uint16_t>(key);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
    return static_cast<std::uint16_t>(Key::F1 + (key - Qt::Key_F1));
  }
  return Key::NoKey;
}

// Every key reaches the game, held keys repeating, since the window's controls take no focus.
void TForm1::keyPressEvent(QKeyEvent* event) {
  if (TapeTimer->isActive()) {  // the player takes over
    TapeTimer->stop();
    if (replayStopped_) replayStopped_();
  }
  engine_.FormKeyDown(GameKeyCode(*event));
}

// The editor's question is asked once: when the program is to end, the editor goes with the
// game window, so that ending the program does not close it (and ask) a second time.
void TForm1::closeEvent(QCloseEvent* event) {
  if (form4_ != nullptr && !form4_->FormCloseQuery()) {
    event->ignore();
    BringGameToFront();  // the keys reach the game again, not the closed question
    return;
  }
  event->accept();
  if (form4_ != nullptr) form4_->hide();
  emit closed();
}

// --- The engine's host ---

void TForm1::DrawTile(int picture, int x, int y) {
  DrawCellPicture(BackBuffer_.Rows(), picture, x, y);
}

void TForm1::DrawSideView(int picture, int x, int y) {
  DrawSideViewPicture(BackBuffer_.Rows(), picture, x, y);
}

void TForm1::FillBlack(int x, int y) {
  BackBuffer_.FillBlack(x, y);
}

void TForm1::PresentPlayfield() {
  PaintBox1->update();
}

void TForm1::SetPanel(int panel, const std::string& text) {
  StatusBar1->SetPanelText(panel, QString::fromUtf8(text));
}

void TForm1::ShowMessage(const std::string& text, const std::string& caption) {
  ShowBox({caption, text});
}

void TForm1::ShowError(const std::string& text) {
  ShowBox(ErrorMessage(text));
}

// A box shown before the game window (a start-up error) stands alone in the middle of the
// screen: over the hidden window it would stand where that window was not yet placed. A box
// knows its size only once it is shown, so it is centred then.
void TForm1::ShowBox(const Message& message) {
  const bool alone = !isVisible();
  QMessageBox box(alone ? nullptr : this);
  SetUpMessageBox(box, message);
  if (alone) QTimer::singleShot(0, &box, [&box] { CentreOnScreen(box); });
  box.exec();
}

void TForm1::ProcessMessages() {
  QCoreApplication::processEvents();
}

void TForm1::SetTimer(bool enabled) {
  if (enabled) {
    Timer1->start();
  } else {
    Timer1->stop();
  }
}

void TForm1::PlaySound(SoundId sound) {
  sound_.Play(Slot(sound));
}

bool TForm1::PlaySoundIfSilent(SoundId sound) {
  return sound_.PlayIfSilent(Slot(sound));
}

bool TForm1::SoundPlaying() {
  return sound_.IsPlaying();
}

// --- Menu commands ---

void TForm1::EndeClick() {
  close();
}

void TForm1::Nein1Click() {
  if (form2_ == nullptr) return;
  CentreOver(*form2_, *this);
  if (form2_->exec() != TForm2::ResultOk) return;
  engine_.JumpToTypedPassword(form2_->Password().toStdString());
}

void TForm1::Hilfe1Click() {
  if (form3_ == nullptr) return;
  CentreOver(*form3_, *this);
  form3_->exec();
}

void TForm1::ber1Click() {
  ShowMessage(Format(TextId::AboutText, {{"version", ProgramVersion}}), Text(TextId::AboutCaption));
}

void TForm1::LevelEditor1Click() {
  if (form4_ == nullptr) return;
  form4_->show();
  form4_->raise();
  form4_->activateWindow();
}

// The picture takes the first number from PictureNo on that no file in the folder has, so that
// no picture of an earlier attempt or an earlier run is replaced; PictureNo counts on from it.
void TForm1::BildSpeichern1Click() {
  FileProblem problem;
  if (!MakeFolders(QFile::encodeName(PictureFolder).toStdString(), problem)) {
    ShowError(FileProblemText(problem));
    return;
  }
  int number = engine_.PictureNo;
  const auto pathOf = [&](int picture) {
    return QDir(PictureFolder)
        .filePath(QStringLiteral("Level%1_%2.bmp").arg(engine_.LevelNo).arg(picture));
  };
  while (QFileInfo::exists(pathOf(number))) ++number;
  if (!WriteFileAtomically(QFile::encodeName(pathOf(number)).toStdString(), BackBuffer_.BmpBytes(),
                           problem, WriteMode::KeepExisting)) {
    ShowError(FileProblemText(problem));
    return;
  }
  engine_.PictureNo = number + 1;
}

// The level set is replaced only by a file that holds levels that can all be laid; anything
// else is refused with a message and leaves the game as it was.
void TForm1::Levelladen1Click() {
  const QString path = ChooseLevelFile(LevelFolder);
  if (path.isEmpty()) return;
  LevelFolder = QFileInfo(path).absolutePath();
  FileProblem problem;
  const auto read =
      ReadLevelFileAt(QFile::encodeName(path).toStdString(), ReadScrambledLevelFile, problem);
  if (!read) {
    ShowError(FileProblemText(problem));
    return;
  }
  LoadLevelSet(engine_, *this, *read);
}

// --- Test runs from the editor ---

void TForm1::Leveltesten(const LevelCollection& levels, int levelNo, int levelCount) {
  LayTestSet(levels, levelNo, levelCount);
}

bool TForm1::LayTestSet(const LevelCollection& levels, int levelNo, int levelCount) {
  if (!quorbel::LayTestSet(engine_, *this, levels, levelNo, levelCount)) return false;
  TapeTimer->stop();
  return true;
}

void TForm1::PlayTape(const LevelCollection& levels, int levelNo, const std::string& tape,
                      ReplaySpeed speed, std::function<void()> stoppedByKey) {
  auto steps = ReplaySteps(*this, tape);
  if (!steps || !LayTestSet(levels, levelNo, levelNo)) return;
  tape_ = TapePlayer(std::move(*steps));
  replaySpeed_ = speed;
  replayStopped_ = std::move(stoppedByKey);
  constexpr int SlowStep = 200;  // milliseconds
  TapeTimer->start(speed == ReplaySpeed::Slow     ? SlowStep
                   : speed == ReplaySpeed::Normal ? Timer1->interval()
                                                  : 0);
}

bool TForm1::PlayingTape() const {
  return TapeTimer->isActive();
}

// One step of the tape per tick, each once the moons have stopped, as a patient player plays:
// a key, a password jump, or a tick of waiting for '.' and '*' (the fall timer is off). At once,
// every step in one tick, the moons' ticks run in between.
void TForm1::TapeTick() {
  if (inTapeStep_) return;
  inTapeStep_ = true;  // the level's end is told in a message box, which lets ticks through
  while (PlayTapeStep() && replaySpeed_ == ReplaySpeed::AtOnce && TapeTimer->isActive()) {
  }
  inTapeStep_ = false;
}

// False when nothing more can be played now.
bool TForm1::PlayTapeStep() {
  if (PlayReplayStep(engine_, tape_, replaySpeed_ == ReplaySpeed::AtOnce)) return true;
  if (tape_.AtEnd() && engine_.MoonsAtRest()) TapeTimer->stop();
  return false;
}

void TForm1::BringGameToFront() {
  show();
  raise();
  activateWindow();
}

}  // namespace quorbel
