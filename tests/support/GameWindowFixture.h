#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <memory>

#include "engine/BuiltinLevels.h"
#include "engine/GameScrambler.h"
#include "game/GameWindow.h"
#include "game/SoundFiles.h"
#include "platform/PanelStatusBar.h"
#include "support/ScratchFolder.h"
#include "support/UiTestSupport.h"

namespace quorbel {

// A game window started in a fresh folder. Its sounds/ holds the six files, each with its
// own name as content, unless the test asks for fewer; pictures are saved into the folder.
class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = QDir::currentPath(); }
  void TearDown() override {
    form.reset();
    QDir::setCurrent(previous_);
  }

  // Starts the game with the first `soundFiles` sound files present.
  void Start(std::size_t soundFiles = SoundFiles.size()) {
    QDir(folder).mkdir(QStringLiteral("sounds"));
    for (std::size_t i = 0; i < soundFiles; ++i) WriteSound(SoundFiles[i].name);
    QDir::setCurrent(folder);
    form = std::make_unique<TForm1>(sound);
    form->PictureFolder = folder;
    form->show();
    form->OpenSound();  // as the program does after the first frame
  }

  void WriteSound(const char* name) {
    QFile file(QDir(folder).filePath(QStringLiteral("sounds/") + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(name);
  }

  // A key press as the window gets it from the system.
  void Press(Qt::Key key, bool autoRepeat = false, QWidget* target = nullptr) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target != nullptr ? target : form.get(), &event);
  }

  // Hands a level set to the game as the editor's test run does, starting at level 1.
  void Play(const LevelCollection& levels) {
    form->Leveltesten(levels, 0, static_cast<int>(levels.size()));
  }

  GameEngine& engine() { return form->Engine(); }
  const CellPictures& pictures() { return form->Pictures(); }
  QImage BufferSquare(int c, int r) { return Square(form->BackBuffer().Image(), 32 * c, 32 * r); }
  QString Panel(int i) { return form->StatusBar1->PanelText(i); }
  // Panel 3 while built-in level 1 is played.
  static QString LevelOnePanel() {
    const std::string password = GameScrambler::dekodieren(BuiltinLevels[0].ScrambledPassword);
    return QStringLiteral("Level 1, Passwort: ") +
           QString::fromLatin1(password.data(), static_cast<qsizetype>(password.size()));
  }

  ScratchFolder scratch;
  const QString folder = QString::fromStdString(scratch.Path().string());
  RecordingSoundOutput sound;
  std::unique_ptr<TForm1> form;

 private:
  QString previous_;
};

}  // namespace quorbel
