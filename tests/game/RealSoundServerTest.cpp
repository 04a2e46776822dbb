// The game window heard through a real sound server: a PulseAudio server of the test's own
// with a null sink whose monitor is recorded, the window driven by key presses, and each
// sound looked for in the recording by its waveform. Skipped where no server can start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <cmath>
#include <memory>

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
    previous_ = QDir::currentPath();
    QDir::setCurrent(QString(QUORBEL_SOUNDS_DIR) + "/..");  // the game reads sounds/ here
    recorder_ = std::make_unique<MonitorRecorder>(*server_);
    ASSERT_TRUE(recorder_->WaitForData()) << "the null sink's monitor delivers nothing";
    form_ = std::make_unique<TForm1>(sound_);
    form_->show();
  }
  void TearDown() override {
    form_.reset();
    recorder_.reset();
    if (!previous_.isEmpty()) QDir::setCurrent(previous_);
  }

  // Presses the key and returns the recording's index at that moment.
  Clock::time_point Press(Qt::Key key) {
    const auto now = Clock::now();
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &event);
    return now;
  }
  static void Pause(int ms) {
    WaitUntil([] { return false; }, std::chrono::milliseconds(ms));
  }

  // The sound as heard after `press`, once enough has been recorded.
  Found Heard(SoundId id, Clock::time_point press, std::size_t windowMs = 200) {
    Pause(static_cast<int>(windowMs) + 50);
    take_ = recorder_->Snapshot();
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
  Pause(600);
  take_ = recorder_->Snapshot();
  const auto& recording = take_.samples;
  const Found blast = Find(recording, SamplesOf(SoundId::Blast), take_.IndexAt(fire), 200);
  const Found drone = Find(recording, SamplesOf(SoundId::Field), take_.IndexAt(field), 200);
  EXPECT_GT(blast.likeness, Same);
  EXPECT_GT(drone.likeness, Same);
  EXPECT_GT(drone.at, blast.at + 100 * PerMs) << "the field cuts the blast, not the other way";
  const std::size_t midBlast = blast.at + 50 * PerMs;
  EXPECT_GT(LikenessNear(recording, midBlast, SamplesOf(SoundId::Blast), midBlast - blast.at), Same)
      << "the blast plays until the field starts";
  const std::size_t afterStep = take_.IndexAt(step) + 30 * PerMs;
  ASSERT_GT(afterStep, drone.at);
  EXPECT_GT(LikenessNear(recording, afterStep, SamplesOf(SoundId::Field), afterStep - drone.at),
            Same)
      << "the field plays on through the step, which does not cut it";
}

// A moon falls two cells (the falling sound) and onto the player (the hit, which cuts it).
TEST_F(RealSoundServerTest, AFallingMoonAndTheHitAreHeard) {
  form_->Leveltesten({Level(OpenMap(5, 10, 19, 0, {{5, 7, 'o'}}), "fall")}, 0, 1);
  ModalAnswerer answerer;
  Pause(300);
  const auto press = Press(Qt::Key_A);  // no move, but the fall timer starts
  EXPECT_GT(Heard(SoundId::Moon, press).likeness, Same);
  EXPECT_GT(Find(take_.samples, SamplesOf(SoundId::Hit), take_.IndexAt(press), 300).likeness, Same);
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
