// The game's start: the application, the four windows in their order, the message loop.
#include <QApplication>
#include <QIcon>

#include "editor/EditorWindow.h"
#include "game/GameWindow.h"
#include "help/HelpWindow.h"
#include "password/PasswordDialog.h"
#include "platform/SdlSoundOutput.h"

using namespace quorbel;

namespace {

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/quorbel-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
  // Other windows (the editor) may stay open; the program ends with the game window.
  QApplication::setQuitOnLastWindowClosed(false);

  SdlSoundOutput sound;
  // The game window comes first: its creation lays level 1, and the help and editor windows
  // take their pictures from it.
  TForm1 Form1(sound);
  // The icons are compiled in beside the cell pictures, which the game window has loaded.
  QApplication::setWindowIcon(ProgramIcon());
  TForm2 Form2(&Form1);
  TForm3 Form3(Form1.Pictures(), &Form1);
  TForm4 Form4(Form1.Pictures(), &Form1);
  Form4.SetTestRunner(&Form1);
  Form1.SetWindows(&Form2, &Form3, &Form4);
  QObject::connect(&Form1, &TForm1::closed, &app, &QCoreApplication::quit);

  Form1.ShowCentred();
  return QApplication::exec();
}
