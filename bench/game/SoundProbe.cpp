// How the game sounds through a real sound server: a PulseAudio server of its own with a
// null sink, whose monitor is recorded, and the game window (offscreen) playing into it.
// Prints the time from a key press to the sound's first sample in the recording, the CPU
// the game and the server use at rest, the sink's state at rest, and the buffer underruns
// the server saw while the tape of level 1 plays in a loop.
// Usage: sound_probe [--presses N] [--soak SECONDS] [--tape FILE]
// Run from the program folder, where sounds/ lies. Exits 0 with a note when no server starts.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Tape.h"
#include "game/GameWindow.h"
#include "platform/SdlSoundOutput.h"
#include "support/PulseAudioServer.h"

using namespace quorbel;
using Clock = MonitorRecorder::Clock;

namespace {

constexpr int Loud = 600;  // a sample above this is sound, not the sink's silence

void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(std::max(0, milliseconds), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

void Press(TForm1& form, int key) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&form, &event);
}

// Closes every message box the game opens while it lives (the tape wins the level).
class MessageBoxCloser {
 public:
  MessageBoxCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    timer_.start(50);
  }

 private:
  QTimer timer_;
};

// A field of stardust with nothing that falls: every step plays the step sound.
LevelCollection StardustField() {
  std::string map(240, '1');
  map[MapIndex(10, 5)] = '0';
  map[MapIndex(19, 11)] = '6';
  return {{map, "staub", 0, 0}};
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Milliseconds from `press` to the first loud sample recorded after it; negative when none
// came within `limitMs`.
double Latency(const MonitorRecorder& recorder, Clock::time_point press, int limitMs) {
  const auto deadline = press + std::chrono::milliseconds(limitMs);
  for (;;) {
    const auto take = recorder.Snapshot();
    for (std::size_t i = take.IndexAt(press); i < take.samples.size(); ++i) {
      if (std::abs(take.samples[i]) > Loud) {
        return std::chrono::duration<double, std::milli>(take.times[i] - press).count();
      }
    }
    if (Clock::now() > deadline) return -1.0;
    Wait(5);
  }
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

// Lines of the server's log that say a playback stream ran dry: "Actual underrun" when the
// sink played silence for want of data, "Implicit underrun" when it only looked ahead.
int CountLines(const std::string& log, const std::string& text) {
  int count = 0;
  for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
    ++count;
  }
  return count;
}

// Plays the tape on the window's engine in real time, as a patient player: each step once the
// moons have stopped, keys 150 ms apart, until it ends or `deadline` passes.
void PlayTapeInRealTime(TForm1& form, const std::vector<TapeStep>& steps,
                        Clock::time_point deadline) {
  TapePlayer player(steps);
  while (!player.AtEnd() && Clock::now() <= deadline) {
    if (!form.Engine().MoonsAtRest()) {
      Wait(20);
      continue;
    }
    const bool key = player.Next().kind == TapeStep::Kind::Key;
    player.PlayNext(form.Engine());
    Wait(key ? 150 : 20);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  int presses = 60;
  int soakSeconds = 20;
  std::string tapePath;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--presses") == 0) presses = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--soak") == 0) soakSeconds = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--tape") == 0) tapePath = argv[i + 1];
  }
  std::string whyNot;
  auto server = PulseAudioServer::Start(whyNot);
  if (!server) {
    std::printf("sound: not measured: %s\n", whyNot.c_str());
    return 0;
  }
  server->UseInThisProcess();
  setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);

  auto recorder = std::make_unique<MonitorRecorder>(*server);
  if (!recorder->WaitForData()) {
    std::printf("sound: not measured: the monitor of the null sink delivers nothing\n");
    return 0;
  }
  SdlSoundOutput sound;
  TForm1 form(sound);
  form.show();
  form.OpenSound();
  form.Leveltesten(StardustField(), 0, 1);
  Wait(300);

  // Steps at a player's pace, one every 250 ms, each starting the step sound.
  std::vector<double> latencies;
  int missed = 0;
  for (int i = 0; i < presses; ++i) {
    const auto press = Clock::now();
    Press(form, i % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
    const double latency = Latency(*recorder, press, 250);
    if (latency < 0) {
      ++missed;
    } else {
      latencies.push_back(latency);
    }
    Wait(250 - static_cast<int>(std::max(0.0, latency)));
  }
  if (latencies.empty()) {
    std::printf("sound: no step sound was heard in %d key presses\n", presses);
    return 1;
  }
  std::printf(
      "sound: key press to first sample: median %.1f ms, 10-90 %% %.1f-%.1f ms, min %.1f, max "
      "%.1f (%zu presses, %d unheard)\n",
      Percentile(latencies, 0.5), Percentile(latencies, 0.1), Percentile(latencies, 0.9),
      Percentile(latencies, 0.0), Percentile(latencies, 1.0), latencies.size(), missed);

  // At rest, with nobody recording (a recorder would keep the sink awake).
  recorder.reset();
  Wait(3000);
  const double cpuBefore = CpuSeconds();
  const auto serverBefore = server->CpuTime();
  QElapsedTimer rest;
  rest.start();
  Wait(5000);
  const double seconds = static_cast<double>(rest.elapsed()) / 1000.0;
  const double gameShare = 100.0 * (CpuSeconds() - cpuBefore) / seconds;
  const double serverShare =
      100.0 * std::chrono::duration<double>(server->CpuTime() - serverBefore).count() / seconds;
  std::printf(
      "sound: at rest: game %.2f %% of a core, server %.2f %%, sink %s, %d playback streams\n",
      gameShare, serverShare, server->SinkState().c_str(), server->StreamCount());

  // The first sound after the rest wakes the sink.
  recorder = std::make_unique<MonitorRecorder>(*server);
  recorder->WaitForData();
  Wait(200);
  const auto press = Clock::now();
  Press(form, Qt::Key_Right);
  std::printf("sound: first sound after rest: %.1f ms\n", Latency(*recorder, press, 2000));
  recorder.reset();

  if (!tapePath.empty() && soakSeconds > 0) {
    QFile file(QString::fromStdString(tapePath));
    if (!file.open(QIODevice::ReadOnly)) {
      std::printf("sound: cannot read the tape %s\n", tapePath.c_str());
      return 1;
    }
    const QByteArray text = file.readAll();
    const auto steps =
        ParseTape(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    const std::string logBefore = server->Log();
    const MessageBoxCloser closer;
    QElapsedTimer soak;
    soak.start();
    const auto deadline = Clock::now() + std::chrono::seconds(soakSeconds);
    int rounds = 0;
    while (Clock::now() < deadline) {
      form.Engine().SetUpBuiltinLevels();
      form.Engine().LevelNo = 0;
      form.Engine().NextLevel();
      PlayTapeInRealTime(form, steps, deadline);
      ++rounds;
    }
    const std::string log = server->Log();
    std::printf(
        "sound: level 1 tape in a loop for %.0f s (%d rounds): %d buffer underruns (%d looks "
        "ahead past the data)\n",
        static_cast<double>(soak.elapsed()) / 1000.0, rounds,
        CountLines(log, "Actual underrun") - CountLines(logBefore, "Actual underrun"),
        CountLines(log, "Implicit underrun") - CountLines(logBefore, "Implicit underrun"));
  }
  return 0;
}
