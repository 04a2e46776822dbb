// The game window heard through a real sound server: a PulseAudio server of the test's own
// with a null sink whose monitor is recorded, the window driven by key presses, and each
// sound looked for in the recording by its waveform. Skipped where no server can start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <cmath>
#include <fstream>
#include <memory>
#include <thread>

#include "game/GameWindow.h"
#include "game/SoundFiles.h"
#include "platform/SdlSoundOutput.h"
#include "support/LegendMap.h"
#include "support/PulseAudioServer.h"
#include "support/UiTestSupport.h"

using namespace quorbel;
using Clock = MonitorRecorder::Clock;

// For LeakSanitizer: libpulse keeps a few small blocks of its client state to the end of the
// process after SDL has closed its connection; they are no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libpulse.so\n";
}

namespace {

constexpr std::size_t PerMs = PulseAudioServer::Rate / 1000;

// The samples of a generated sound file: 16-bit mono PCM after its "data" tag.
std::vector<std::int16_t> SamplesOf(SoundId id) {
  QFile file(QString(QUORBEL_SOUNDS_DIR) + "/" + SoundFiles[static_cast<std::size_t>(id)].name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const auto data = bytes.indexOf("data");
  std::vector<std::int16_t> samples;
  for (auto i = data + 8; data >= 0 && i + 1 < bytes.size(); i += 2) {
    samples.push_back(static_cast<std::int16_t>((static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                                static_cast<unsigned char>(bytes[i])));
  }
  return samples;
}

// How closely the recording at `at` follows the sound's samples from `from` on, over
// `length` samples: 1 for the same waveform at any loudness, near 0 for another sound.
double Likeness(const std::vector<std::int16_t>& recording, std::size_t at,
                const std::vector<std::int16_t>& sound, std::size_t from, std::size_t length) {
  double both = 0, heard = 0, played = 0;
  for (std::size_t i = 0; i < length && at + i < recording.size() && from + i < sound.size(); ++i) {
    const double r = recording[at + i];
    const double s = sound[from + i];
    both += r * s;
    heard += r * r;
    played += s * s;
  }
  return heard > 0 && played > 0 ? both / std::sqrt(heard * played) : 0.0;
}

// The same over a stretch later in a sound, allowing the stretch to lie up to 50 ms off where
// it should, as it does after a gap that a busy machine leaves in the stream.
double LikenessNear(const std::vector<std::int16_t>& recording, std::size_t at,
                    const std::vector<std::int16_t>& sound, std::size_t from) {
  double best = 0;
  for (std::size_t shifted = at - 50 * PerMs; shifted <= at + 50 * PerMs; ++shifted) {
    best = std::max(best, Likeness(recording, shifted, sound, from, 40 * PerMs));
  }
  return best;
}

// The share of the machine's CPU time that was idle over a short look: a recording made in
// real time is judged only when the machine has room to play and record on time.
double IdleShare() {
  const auto sample = [] {
    std::ifstream stat("/proc/stat");
    std::string cpu;
    stat >> cpu;
    long long total = 0, idle = 0, value = 0;
    for (int field = 0; field < 8 && stat >> value; ++field) {
      total += value;
      if (field == 3 || field == 4) idle += value;  // idle and iowait
    }
    return std::pair{total, idle};
  };
  const auto [total0, idle0] = sample();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto [total1, idle1] = sample();
  return total1 > total0 ? static_cast<double>(idle1 - idle0) / static_cast<double>(total1 - total0)
                         : 1.0;
}

struct Found {
  std::size_t at = 0;
  double likeness = 0;
};

// Where the sound's first 10 ms start in the recording within `windowMs` after `from`.
Found Find(const std::vector<std::int16_t>& recording, const std::vector<std::int16_t>& sound,
           std::size_t from, std::size_t windowMs) {
  Found best;
  for (std::size_t at = from; at < from + windowMs * PerMs && at < recording.size(); ++at) {
    const double likeness = Likeness(recording, at, sound, 0, 10 * PerMs);
    if (likeness > best.likeness) best = {at, likeness};
  }
  return best;
}

class RealSoundServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string whyNot;
    server_ = PulseAudioServer::Start(whyNot).release();
    if (server_ == nullptr) {
      whyNot_ = new std::string(whyNot);
      return;
    }
    server_->UseInThisProcess();
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
    delete whyNot_;
    whyNot_ = nullptr;
  }

  void SetUp() override {
    if (server_ == nullptr) GTEST_SKIP() << "no sound server: " << *whyNot_;
    if (const double idle = IdleShare(); idle < 0.25) {
      GTEST_SKIP() << "the machine is too busy to play and record in real time ("
                   << static_cast<int>(100 * idle) << " % idle)";
    }
    previous_ = QDir::currentPath();
    QDir::setCurrent(QString(QUORBEL_SOUNDS_DIR) + "/..");  // the game reads sounds/ here
    recorder_ = std::make_unique<MonitorRecorder>(*server_);
    ASSERT_TRUE(recorder_->WaitForData()) << "the null sink's monitor delivers nothing";
    form_ = std::make_unique<TForm1>(sound_);
    form_->show();
    form_->OpenSound();
  }
  void TearDown() override {
    form_.reset();
    recorder_.reset();
    if (!previous_.isEmpty()) QDir::setCurrent(previous_);
  }

  // Presses the key and returns the time of the press.
  Clock::time_point Press(Qt::Key key) {
    const auto now = Clock::now();
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &event);
    return now;
  }
  static void Pause(int ms) {
    WaitUntil([] { return false; }, std::chrono::milliseconds(ms));
  }

  // The recording once it reaches `until`: parec may deliver late on a busy machine.
  MonitorRecorder::Take RecordedUntil(Clock::time_point until) {
    MonitorRecorder::Take take;
    WaitUntil([&] {
      take = recorder_->Snapshot();
      return !take.times.empty() && take.times.back() >= until;
    });
    return take;
  }

  // The sound as heard within `windowMs` after `press`.
  Found Heard(SoundId id, Clock::time_point press, std::size_t windowMs = 300) {
    take_ = RecordedUntil(press + std::chrono::milliseconds(windowMs + 50));
    return Find(take_.samples, SamplesOf(id), take_.IndexAt(press), windowMs);
  }

  static PulseAudioServer* server_;
  static std::string* whyNot_;
  QString previous_;
  SdlSoundOutput sound_;
  std::unique_ptr<MonitorRecorder> recorder_;
  std::unique_ptr<TForm1> form_;
  MonitorRecorder::Take take_;
};

PulseAudioServer* RealSoundServerTest::server_ = nullptr;
std::string* RealSoundServerTest::whyNot_ = nullptr;

constexpr double Same = 0.8;  // likeness of a sound heard as it was played
// Likeness of a stretch later in a sound that still plays, allowing for a short gap in the
// stream on a busy machine; a sound that was cut gives silence or another sound there, near 0.
constexpr double PlaysOn = 0.5;

// Step, sun and push on the bottom row; then a charge that goes off, cut by an energy field,
// which a step does not cut.
TEST_F(RealSoundServerTest, EverySoundIsHeardAndTheHigherRankCuts) {
  form_->Leveltesten(
      {Level(OpenMap(1, 11, 19, 0, {{2, 11, ':'}, {3, 11, '*'}, {4, 11, 'o'}}), "laut", 1, 1)}, 0,
      1);
  Pause(300);
  const std::vector<std::pair<Qt::Key, SoundId>> moves = {{Qt::Key_Right, SoundId::Step},
                                                          {Qt::Key_Right, SoundId::Sun},
                                                          {Qt::Key_Right, SoundId::Moon}};
  for (const auto& [key, id] : moves) {
    const auto press = Press(key);
    EXPECT_GT(Heard(id, press).likeness, Same) << "sound " << static_cast<int>(id);
    Pause(400);
  }

  Press(Qt::Key_Space);  // the charge, where the pushing player stands
  Press(Qt::Key_Up);
  Pause(200);
  const auto fire = Press(Qt::Key_Up);  // two rows away: it goes off
  Pause(150);
  const auto field = Press(Qt::Key_Return);
  Pause(150);
  const auto step = Press(Qt::Key_Up);
  if (step - field > std::chrono::milliseconds(350)) {
    GTEST_SKIP() << "the machine is too busy: the step came too late to fall into the field";
  }
  take_ = RecordedUntil(step + std::chrono::milliseconds(800));
  const auto& recording = take_.samples;
  const Found blast = Find(recording, SamplesOf(SoundId::Blast), take_.IndexAt(fire), 300);
  const Found drone = Find(recording, SamplesOf(SoundId::Field), take_.IndexAt(field), 300);
  EXPECT_GT(blast.likeness, Same);
  EXPECT_GT(drone.likeness, Same);
  EXPECT_GT(drone.at, blast.at + 100 * PerMs) << "the field cuts the blast, not the other way";
  const std::size_t midBlast = blast.at + 50 * PerMs;
  EXPECT_GT(LikenessNear(recording, midBlast, SamplesOf(SoundId::Blast), midBlast - blast.at),
            PlaysOn)
      << "the blast plays until the field starts";
  // The step comes about 150 ms into the field, which plays on to its end: most stretches
  // after it follow the field (a short gap in the stream may spoil one).
  int playing = 0;
  for (std::size_t ms = 100; ms <= 420; ms += 40) {
    playing += LikenessNear(recording, drone.at + ms * PerMs, SamplesOf(SoundId::Field),
                            ms * PerMs) > PlaysOn;
  }
  EXPECT_GE(playing, 7) << "of 9 stretches: the field plays on through the step, which does not "
                           "cut it";
}

// A moon falls two cells (the falling sound) and onto the player (the hit, which cuts it).
TEST_F(RealSoundServerTest, AFallingMoonAndTheHitAreHeard) {
  form_->Leveltesten({Level(OpenMap(5, 10, 19, 0, {{5, 7, 'o'}}), "fall")}, 0, 1);
  ModalAnswerer answerer;
  Pause(300);
  const auto press = Press(Qt::Key_A);  // no move, but the fall timer starts
  EXPECT_GT(Heard(SoundId::Moon, press, 400).likeness, Same);
  EXPECT_GT(Find(take_.samples, SamplesOf(SoundId::Hit), take_.IndexAt(press), 400).likeness, Same);
  ASSERT_TRUE(WaitUntil([&] { return !answerer.boxes.empty(); }));
  EXPECT_EQ(answerer.boxes[0].caption, "Autsch");
}

// At rest the device closes and the sink can suspend; after the server restarts, the next
// sound reopens the device and is heard, with no message.
TEST_F(RealSoundServerTest, RestsAndComesBackAfterTheServerRestarts) {
  form_->Leveltesten({Level(OpenMap(1, 11, 19, 0), "neu")}, 0, 1);
  ModalAnswerer answerer;
  const auto first = Press(Qt::Key_Right);
  EXPECT_GT(Heard(SoundId::Step, first).likeness, Same);
  ASSERT_TRUE(WaitUntil([&] { return !sound_.DeviceOpen(); }));
  EXPECT_EQ(server_->StreamCount(), 0);

  recorder_.reset();
  ASSERT_TRUE(server_->Restart()) << server_->Log();
  recorder_ = std::make_unique<MonitorRecorder>(*server_);
  ASSERT_TRUE(recorder_->WaitForData());
  const auto again = Press(Qt::Key_Right);
  EXPECT_GT(Heard(SoundId::Step, again).likeness, Same);
  EXPECT_TRUE(answerer.boxes.empty());
}

}  // namespace
