// A paint press in the editor, from the mouse event to the presented editor buffer, and the
// undo of a rectangle filled over the whole playfield, each beside its baseline: one
// PresentEditor, the copy of the whole buffer to the screen that every press ends with. Then
// the first progress report of "Lösbar?", and the memory the editor keeps after a search.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "editorwindow/EditorWindow.h"
#include "engine/BuiltinLevels.h"
#include "levels/LevelFile.h"
#include "resources/CellPictures.h"

using namespace quorbel;

namespace {

// Made on first use and destroyed by main before the application: a widget must not outlive
// it.
std::unique_ptr<TForm4> editor;

TForm4& Editor() {
  if (!editor) {
    editor = std::make_unique<TForm4>(LoadCellPictures());
    editor->show();
    QApplication::processEvents();
  }
  return *editor;
}

void Send(QWidget* target, QEvent::Type type, QPoint at,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
  QApplication::sendEvent(target, &event);
}

void BM_PaintPress(benchmark::State& state) {
  QWidget* paintBox = Editor().findChild<QWidget*>("PaintBox1");
  int step = 0;
  for (auto _ : state) {
    // Every press lands on another cell away from the earth and the player, so each paints.
    const QPoint at(32 * (2 + step % 18) + 9, 32 * (step / 18 % 12) + 9);
    Send(paintBox, QEvent::MouseButtonPress, at);
    Send(paintBox, QEvent::MouseButtonRelease, at);
    ++step;
  }
  if (!Editor().Model().Modified) state.SkipWithError("the presses painted nothing");
}
BENCHMARK(BM_PaintPress);

void BM_PaintPress_Baseline(benchmark::State& state) {
  TForm4& editor = Editor();
  for (auto _ : state) editor.PresentEditor();
}
BENCHMARK(BM_PaintPress_Baseline);

// Shift and a drag from one corner to the other fill the playfield with walls; each iteration
// undoes that fill (Ctrl+Z's command), then redoes it untimed for the next one.
void BM_UndoFullScreenFill(benchmark::State& state) {
  TForm4& editor = Editor();
  QWidget* paintBox = editor.findChild<QWidget*>("PaintBox1");
  auto* undo = editor.findChild<QAction*>("Rueckgaengig");
  auto* redo = editor.findChild<QAction*>("Wiederholen");
  Send(paintBox, QEvent::MouseButtonPress, {639, 383}, Qt::ShiftModifier);
  Send(paintBox, QEvent::MouseMove, {0, 0});
  Send(paintBox, QEvent::MouseButtonRelease, {0, 0}, Qt::ShiftModifier);
  for (auto _ : state) {
    undo->trigger();
    state.PauseTiming();
    redo->trigger();
    state.ResumeTiming();
  }
  if (editor.Model().EditorGrid(19, 11) == CellEmpty) state.SkipWithError("nothing was filled");
}
BENCHMARK(BM_UndoFullScreenFill);

void BM_UndoFullScreenFill_Baseline(benchmark::State& state) {
  TForm4& editor = Editor();
  for (auto _ : state) editor.PresentEditor();
}
BENCHMARK(BM_UndoFullScreenFill_Baseline);

// From Ctrl+L's command to the first report of the search in the progress dialog; then the
// search is left to end, and its answer is closed, untimed. The baseline waits the 100 ms
// that the first report may take at most.
void BM_SolverFirstProgress(benchmark::State& state) {
  TForm4& editor = Editor();
  auto* solve = editor.findChild<QAction*>("Loesbar");
  QTimer answerer;  // closes the answer of each search
  QObject::connect(&answerer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
  });
  answerer.start(1);
  const auto dialog = [&editor] { return editor.findChild<QProgressDialog*>("LoesbarDialog"); };
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    solve->trigger();
    while (dialog() && !dialog()->labelText().contains("Zustände")) {
      QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    while (dialog()) QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}
BENCHMARK(BM_SolverFirstProgress)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SolverFirstProgress_Baseline(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QTest::qWait(100);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_SolverFirstProgress_Baseline)->UseManualTime()->Unit(benchmark::kMillisecond);

// The resident memory of this process in MiB: field `field` of /proc/self/status ("VmRSS",
// or "VmHWM" for its peak).
double ResidentMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

void LetEventsThrough(std::chrono::milliseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < end) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

// "Lösbar?" on built-in level 1 with the shortest search, which runs out of time there, and
// the memory the editor keeps once it is idle again: the search's tables must go back to the
// system (the goal: within 50 MiB of before). The search takes QUORBEL_BENCH_SOLVE_SECONDS
// (default 10); the counters are MiB.
void BM_MemoryAfterSolving(benchmark::State& state) {
  const double seconds = qEnvironmentVariableIsSet("QUORBEL_BENCH_SOLVE_SECONDS")
                             ? qEnvironmentVariable("QUORBEL_BENCH_SOLVE_SECONDS").toDouble()
                             : 10.0;
  QTemporaryDir folder;
  const QString file = folder.filePath("level1.lvl");
  {
    std::ofstream out(file.toStdString(), std::ios::binary);
    out << WritePlainLevelFile({BuiltinLevelCollection()[0]});
  }
  TForm4 editor(LoadCellPictures());
  editor.OpenDialog1 = [&file](const QString&, const QString&) { return file; };
  editor.SolverBudget.shortest = true;
  editor.SolverBudget.seconds = seconds;
  editor.show();
  editor.findChild<QAction*>("Laden1")->trigger();
  QTimer answerer;  // closes the answer of the search
  bool answered = false;
  QObject::connect(&answerer, &QTimer::timeout, [&answered] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      answered = true;
      box->done(0);
    }
  });
  answerer.start(50);
  double before = 0;
  double after = 0;
  for (auto _ : state) {
    LetEventsThrough(std::chrono::milliseconds(500));
    before = ResidentMiB("VmRSS");
    answered = false;
    editor.findChild<QAction*>("Loesbar")->trigger();
    while (!answered) QApplication::processEvents(QEventLoop::AllEvents, 20);
    LetEventsThrough(std::chrono::seconds(1));
    after = ResidentMiB("VmRSS");
  }
  state.counters["idle_before_MiB"] = before;
  state.counters["peak_MiB"] = ResidentMiB("VmHWM");
  state.counters["idle_after_MiB"] = after;
  if (after - before > 50) {
    // An error hides the counters, so its message names the figures.
    static std::string message;
    message = "the search's memory stayed resident: " + std::to_string(std::lround(before)) +
              " MiB idle before, " + std::to_string(std::lround(after)) + " MiB after";
    state.SkipWithError(message.c_str());
  }
}
BENCHMARK(BM_MemoryAfterSolving)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  editor.reset();
  return 0;
}
