#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "editor/LevelTestRunner.h"
#include "engine/GameEngine.h"
#include "engine/GameHost.h"
#include "engine/Tape.h"
#include "levels/Message.h"
#include "resources/CellPictures.h"
#include "resources/PlayfieldCanvas.h"

class QAction;
class QTimer;

namespace quorbel {

class PaintBox;
class PanelStatusBar;
class PictureBox;
class SoundOutput;
class TForm2;
class TForm3;
class TForm4;

// The game window, the program's main window: the strip of walls, the playfield and the status
// bar, the menu, the fall timer and the sounds. It is the engine's host: the engine draws into
// BackBuffer, and every change reaches the screen through PresentPlayfield. It lives for the
// whole run; the password, help and editor windows are handed to it by SetWindows.
class TForm1 : public QMainWindow, public GameHost, public LevelTestRunner {
  Q_OBJECT

 public:
  // Runs FormCreate: sets up the built-in levels, lays level 1 and reads the sounds, all
  // before the window is shown.
  explicit TForm1(SoundOutput& sound, QWidget* parent = nullptr);
  ~TForm1() override;  // FormDestroy
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  void SetWindows(TForm2* form2, TForm3* form3, TForm4* form4);
  // Opens the sound output, once the window shows its first frame: SDL and the device take
  // longer to load than the window takes to appear. A device that cannot be opened is told
  // in the error box, and the game goes on silent.
  void OpenSound();
  // Shows the window in the middle of the screen.
  void ShowCentred();

  const CellPictures& Pictures() const { return pictures_; }
  GameEngine& Engine() { return engine_; }
  const PlayfieldCanvas& BackBuffer() const { return BackBuffer_; }

  // Seams: where the level file comes from, asked with the folder to start in (empty =
  // cancelled), and where pictures are saved (FindPictureFolder; made when the first picture is
  // saved).
  std::function<QString(const QString& folder)> ChooseLevelFile;
  QString PictureFolder;
  // The folder the next "Level laden" dialog opens in: the collections that come with the game
  // (FindLevelFolder) until the player has loaded a file from elsewhere, then that file's.
  QString LevelFolder;

  // Components, with their given names.
  PictureBox* Image1;             // the strip of 20 walls above the playfield
  PaintBox* PaintBox1;            // the playfield on screen, a copy of BackBuffer
  PanelStatusBar* StatusBar1;     // suns, charges, fields left; level and password
  PictureBox* SonnenIMG;          // the sun icon of panel 0
  PictureBox* SprengladungenIMG;  // the charge icon of panel 1
  PictureBox* EnergiefelderIMG;   // the energy field icon of panel 2
  QTimer* Timer1;                 // the 20 ms fall timer; the engine's Timer1() mirrors it
  QAction* Levelladen1;           // "&Datei" > "&Level laden "
  QAction* Ende1;                 // "&Datei" > "&Ende"
  QAction* Nein1;                 // "Gehe zu &Level": the password dialog
  QAction* Hilfe2;                // "&Hilfe" > "Hilfe": the help window
  QAction* ber1;                  // "&Hilfe" > "Über": the credits
  QAction* LevelEditor1;          // "LevelEditor": shows the editor window
  QAction* BildSpeichern1;        // "BildSpeichern": saves the playfield as a bitmap

  // Menu commands (Hilfe1Click belongs to Hilfe2).
  void Levelladen1Click();
  void EndeClick();
  void Nein1Click();
  void Hilfe1Click();
  void ber1Click();
  void LevelEditor1Click();
  void BildSpeichern1Click();

  // GameHost.
  void DrawTile(int picture, int x, int y) override;
  void DrawSideView(int picture, int x, int y) override;
  void FillBlack(int x, int y) override;
  void PresentPlayfield() override;
  void SetPanel(int panel, const std::string& text) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  // The message box that follows tells the player; the window keeps nothing of it.
  void AttemptEnded(Outcome) override {}
  void ProcessMessages() override;
  void SetTimer(bool enabled) override;
  void PlaySound(SoundId sound) override;
  bool PlaySoundIfSilent(SoundId sound) override;
  bool SoundPlaying() override;

  // LevelTestRunner. A collection without levels, or with a map that cannot be laid, is
  // refused with a message naming the level; then nothing changes.
  void Leveltesten(const LevelCollection& levels, int levelNo, int levelCount) override;
  void BringGameToFront() override;
  // The tape is played one step a tick of TapeTimer, each only while the fall timer is off (at
  // once: the moons' ticks run at once too); a key pressed by the player, another test run or
  // a loaded collection stops it.
  void PlayTape(const LevelCollection& levels, int levelNo, const std::string& tape,
                ReplaySpeed speed, std::function<void()> stoppedByKey) override;
  bool PlayingTape() const;

 signals:
  // The window was closed and the program is to end.
  void closed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWindow();
  void BuildMenu();
  void FormCreate();
  void ReadSounds();
  void ShowBox(const Message& message);
  void PaintBox1Paint(QPainter& painter);
  bool LayTestSet(const LevelCollection& levels, int levelNo, int levelCount);
  void TapeTick();
  bool PlayTapeStep();

  SoundOutput& sound_;
  CellPictures pictures_;
  PlayfieldCanvas BackBuffer_;
  GameEngine engine_;
  TForm2* form2_ = nullptr;
  TForm3* form3_ = nullptr;
  TForm4* form4_ = nullptr;
  QTimer* TapeTimer = nullptr;  // plays a tape at the pace chosen
  TapePlayer tape_;
  ReplaySpeed replaySpeed_ = ReplaySpeed::Normal;
  std::function<void()> replayStopped_;  // told when the player's key ends the replay
  bool inTapeStep_ = false;              // a step of the tape runs (maybe a message box of it)
};

// The key code the engine gets for a key (engine/KeyCodes.h): the game's keys, letters,
// digits, function and modifier keys their codes, any other key NoKey, so that no other key
// is taken for one of the game's.
std::uint16_t GameKeyCode(const QKeyEvent& event);

}  // namespace quorbel
