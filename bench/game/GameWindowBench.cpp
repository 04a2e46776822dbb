// Speed of the game window under the offscreen platform: a key press until its frame is
// painted, one fall-timer tick with its 240 yields, and start-up until the first frame, each
// beside a baseline of the toolkit alone. Resident memory is reported with the start-up.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "game/GameWindow.h"
#include "platform/PictureBox.h"
#include "platform/SdlSoundOutput.h"

using namespace quorbel;

namespace {

// Counts the paint events of one widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void WaitForPaint(const PaintCounter& counter) {
  const int before = counter.paints;
  while (counter.paints == before) QCoreApplication::processEvents();
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// The game as the player starts it, shown and painted once.
struct ShownGame {
  SdlSoundOutput sound;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<PaintCounter> counter;

  ShownGame() : form(std::make_unique<TForm1>(sound)) {
    counter = std::make_unique<PaintCounter>(*form->PaintBox1);
    form->ShowCentred();
    WaitForPaint(*counter);
    form->OpenSound();
  }
};

// A free field: the player walks left and right without end and nothing falls.
LevelCollection OpenField() {
  std::string map(240, '5');
  map[MapIndex(10, 5)] = '0';
  map[MapIndex(19, 11)] = '6';
  return {{map, "frei", 0, 0}};
}

void BM_KeyPress(benchmark::State& state) {
  ShownGame game;
  game.form->Leveltesten(OpenField(), 0, 1);
  bool right = true;
  for (auto _ : state) {
    QKeyEvent event(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(game.form.get(), &event);
    game.form->Timer1->stop();  // measure the key alone, without ticks
    WaitForPaint(*game.counter);
    right = !right;
  }
}
BENCHMARK(BM_KeyPress)->Unit(benchmark::kMicrosecond);

// Level 1 at rest: the tick looks at every cell and yields before each one.
void BM_Tick(benchmark::State& state) {
  ShownGame game;
  for (auto _ : state) game.form->Engine().Steinefallen();
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

void BM_Tick_Baseline(benchmark::State& state) {
  ShownGame game;
  for (auto _ : state) {
    for (int i = 0; i < 240; ++i) QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_Tick_Baseline)->Unit(benchmark::kMicrosecond);

void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    auto game = std::make_unique<ShownGame>();
    state.PauseTiming();  // closing the window and the audio device is not start-up
    game.reset();
    state.ResumeTiming();
  }
  state.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_StartUp_Baseline(benchmark::State& state) {
  for (auto _ : state) {
    auto window = std::make_unique<QWidget>();
    window->resize(640, 437);
    PaintCounter counter(*window);
    window->show();
    WaitForPaint(counter);
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUp_Baseline)->Unit(benchmark::kMillisecond);

// A fresh process that starts the game as the player does (bin/start_probe_game, linked as
// the game is) and ends as soon as the first frame is painted, timed from its spawn to its
// end: start-up as the player waits for it, the toolkit's own start included. The baseline is
// the floor of any window like ours: a main window with a menu bar, a status bar and a label,
// with nothing but the toolkit (bin/start_probe_floor).
std::string ProbeFolder;

void SpawnProbe(benchmark::State& state, const char* name) {
  std::string path = ProbeFolder + "/" + name;
  for (auto _ : state) {
    char* args[] = {path.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, args, environ) != 0) {
      state.SkipWithError("cannot start the probe");
      return;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("probe failed");
  }
}

void BM_ProcessStartUp(benchmark::State& state) {
  SpawnProbe(state, "start_probe_game");
}
BENCHMARK(BM_ProcessStartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_ProcessStartUp_Baseline(benchmark::State& state) {
  SpawnProbe(state, "start_probe_floor");
}
BENCHMARK(BM_ProcessStartUp_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  // The game reads sounds/ from its current folder: the build puts it beside the programs.
  ProbeFolder = QCoreApplication::applicationDirPath().toStdString();
  QDir::setCurrent(QCoreApplication::applicationDirPath());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
