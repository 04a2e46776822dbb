// The two programs that the start-up benchmark (bench/game) spawns and times: the game as the
// player starts it, and the floor of any window like it. Each ends as soon as its first frame
// is painted.
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#ifdef QUORBEL_START_GAME
#include "main/GameProgram.h"
#endif

namespace {

// Ends the process at the first paint of the watched widget.
class EndAtFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) _exit(0);
    return false;
  }
};

#ifndef QUORBEL_START_GAME
// A main window with a menu bar, a status bar and a label: what every window of the game's
// kind costs, the toolkit's own start included.
int RunFloor(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Ende"));
  window.statusBar()->showMessage(QStringLiteral("Level 1"));
  auto* label = new QLabel(QStringLiteral("Quorbel"), &window);
  label->setMinimumSize(640, 416);
  window.setCentralWidget(label);
  EndAtFirstPaint end;
  label->installEventFilter(&end);
  window.show();
  return QApplication::exec();
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef QUORBEL_START_GAME
  (void)argc;
  char* args[] = {argv[0], nullptr};
  return quorbel::RunGame(1, args, [] { _exit(0); });
#else
  return RunFloor(argc, argv);
#endif
}
