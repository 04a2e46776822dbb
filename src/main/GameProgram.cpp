#include "main/GameProgram.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <memory>

#include "editorwindow/EditorWindow.h"
#include "game/GameWindow.h"
#include "help/HelpWindow.h"
#include "levels/Message.h"
#include "password/PasswordDialog.h"
#include "platform/PictureBox.h"
#include "platform/SdlSoundOutput.h"
#include "platform/StandardDialogs.h"
#include "resources/CellPictures.h"
#include "texts/Language.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

void NameTheApplication() {
  QCoreApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUORBEL_VERSION));
}

// Answers --help and --version, and refuses what it does not know, before any display is
// opened: a terminal without one gets its answer too. Returns only when the game is to start.
// A start without arguments has nothing to answer and goes straight to the game.
void AnswerCommandLine(int argc, char* argv[]) {
  if (argc <= 1) return;
  QCoreApplication terminal(argc, argv);
  NameTheApplication();
  LoadQtTexts(terminal);
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromStdString(Text(TextId::CommandLineDescription)));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(terminal);  // prints and ends the program for --help, --version and errors
}

// Calls `then` once, after the first paint of `widget` has ended.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget& widget, std::function<void()> then) : then_(std::move(then)) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

int RunGame(int argc, char* argv[], const std::function<void()>& firstFrame) {
  ChooseLanguageFromEnvironment();
  if (ChosenLanguage() == Language::German) UseGermanDates();
  AnswerCommandLine(argc, argv);

  QApplication app(argc, argv);
  NameTheApplication();
  LoadQtTexts(app);
  // The icon comes first, so that error boxes of the start already carry it.
  QApplication::setWindowIcon(ProgramIcon());
  // Other windows (the editor) may stay open; the program ends with the game window.
  QApplication::setQuitOnLastWindowClosed(false);

  SdlSoundOutput sound;
  // The game window comes first: its creation lays level 1, and the help and editor windows
  // take their pictures from it. They follow in their order as soon as the game window shows
  // its first frame, and then the sound output opens: the player sees the game without
  // waiting for them, and the sound is ready long before the first key.
  TForm1 Form1(sound);
  std::unique_ptr<TForm2> Form2;
  std::unique_ptr<TForm3> Form3;
  std::unique_ptr<TForm4> Form4;
  const AfterFirstPaint builder(*Form1.PaintBox1, [&] {
    if (firstFrame) firstFrame();
    Form2 = std::make_unique<TForm2>(&Form1);
    Form3 = std::make_unique<TForm3>(Form1.Pictures(), &Form1);
    Form4 = std::make_unique<TForm4>(Form1.Pictures(), &Form1);
    Form4->SetTestRunner(&Form1);
    Form1.SetWindows(Form2.get(), Form3.get(), Form4.get());
    Form1.OpenSound();
  });
  QObject::connect(&Form1, &TForm1::closed, &app, &QCoreApplication::quit);

  Form1.ShowCentred();
  return QApplication::exec();
}

}  // namespace quorbel
