// The game's start: the command line, the application, the four windows in their order, the
// message loop.
#include <QApplication>
#include <QCommandLineParser>

#include "editorwindow/EditorWindow.h"
#include "game/GameWindow.h"
#include "help/HelpWindow.h"
#include "levels/Message.h"
#include "password/PasswordDialog.h"
#include "platform/SdlSoundOutput.h"
#include "platform/StandardDialogs.h"
#include "resources/CellPictures.h"

using namespace quorbel;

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
  LoadGermanQtTexts(terminal);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Quorbel, ein Knobelspiel: sammle alle Sonnen ein und bring Quorbel zur Erde, bevor ihm "
      "ein Mond auf den Kopf fällt. Mit Level-Editor."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(terminal);  // prints and ends the program for --help, --version and errors
}

}  // namespace

int main(int argc, char* argv[]) {
  UseGermanDates();
  AnswerCommandLine(argc, argv);

  QApplication app(argc, argv);
  NameTheApplication();
  LoadGermanQtTexts(app);
  // The icon comes first, so that error boxes of the start already carry it.
  QApplication::setWindowIcon(ProgramIcon());
  // Other windows (the editor) may stay open; the program ends with the game window.
  QApplication::setQuitOnLastWindowClosed(false);

  SdlSoundOutput sound;
  // The game window comes first: its creation lays level 1, and the help and editor windows
  // take their pictures from it.
  TForm1 Form1(sound);
  TForm2 Form2(&Form1);
  TForm3 Form3(Form1.Pictures(), &Form1);
  TForm4 Form4(Form1.Pictures(), &Form1);
  Form4.SetTestRunner(&Form1);
  Form1.SetWindows(&Form2, &Form3, &Form4);
  QObject::connect(&Form1, &TForm1::closed, &app, &QCoreApplication::quit);

  Form1.ShowCentred();
  return QApplication::exec();
}
