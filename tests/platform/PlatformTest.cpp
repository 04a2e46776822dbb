// The back buffer, the paint box at a scaled display, and the SDL sound output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QPainter>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/PictureBox.h"
#include "platform/SdlSoundOutput.h"
#include "resources/PlayfieldCanvas.h"
#include "support/ScratchFolder.h"
#include "support/UiTestSupport.h"

using namespace quorbel;

namespace {

QImage Picture(QRgb colour) {
  QImage picture(32, 32, QImage::Format_ARGB32);
  picture.fill(colour);
  picture.setPixel(0, 0, qRgb(1, 2, 3));  // marks the top-left corner
  return picture;
}

// A WAV file image of `frames` frames of 8-bit mono sound at 8000 Hz.
std::string Wav(std::uint32_t frames) {
  std::string wav;
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i) & 0xff));
  };
  auto put16 = [&](std::uint16_t v) {
    wav.push_back(static_cast<char>(v & 0xff));
    wav.push_back(static_cast<char>(v >> 8));
  };
  wav += "RIFF";
  put32(36 + frames);
  wav += "WAVEfmt ";
  put32(16);
  put16(1);     // PCM
  put16(1);     // mono
  put32(8000);  // frames per second
  put32(8000);  // bytes per second
  put16(1);     // block size
  put16(8);     // bits
  wav += "data";
  put32(frames);
  for (std::uint32_t i = 0; i < frames; ++i)
    wav.push_back(static_cast<char>(i % 32 < 16 ? 0x20 : 0xe0));
  return wav;
}

}  // namespace

// Drawing every cell at once gives the picture that drawing them one by one gives, also for
// pictures in another format.
TEST(PlayfieldCanvasTest, DrawingAllCellsAtOnceEqualsDrawingEachCell) {
  std::array<QImage, PictureCount> pictures;
  for (int k = 0; k < PictureCount; ++k) {
    pictures[static_cast<std::size_t>(k)] = Picture(qRgba(20 * k, 255 - 20 * k, 7 * k, 9 * k));
    pictures[static_cast<std::size_t>(k)].setPixel(31, 31, qRgb(k, k, 200));
  }
  const auto kindAt = [](int c, int r) { return (c * 7 + r * 3) % PictureCount; };
  PlayfieldCanvas oneByOne;
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; ++r) {
      oneByOne.Draw(pictures[static_cast<std::size_t>(kindAt(c, r))], 32 * c, 32 * r);
    }
  }
  PlayfieldCanvas atOnce;
  atOnce.DrawCells(pictures, kindAt);
  EXPECT_EQ(atOnce.Image(), oneByOne.Image());
}

// Pictures are copied opaquely, whatever their alpha; what lies outside is dropped.
TEST(PlayfieldCanvasTest, DrawsOpaquelyAndClips) {
  struct Case {
    int x, y;
    QPoint corner;  // where the marked corner must land, if inside
    bool visible;
  };
  const std::vector<Case> cases = {{0, 0, {0, 0}, true},        {608, 352, {608, 352}, true},
                                   {-16, 10, {0, 0}, true},     {-32, 0, {}, false},
                                   {640, 0, {}, false},         {0, 384, {}, false},
                                   {624, 376, {624, 376}, true}};
  for (const Case& c : cases) {
    PlayfieldCanvas canvas;
    const QImage before = canvas.Image();
    canvas.Draw(Picture(qRgba(200, 100, 50, 0)), c.x, c.y);
    const QImage& after = canvas.Image();
    ASSERT_EQ(after.size(), QSize(640, 384));
    if (!c.visible) {
      EXPECT_EQ(after, before) << c.x << "," << c.y;
      continue;
    }
    const QPoint inside(std::clamp(c.x + 20, 0, 639), std::clamp(c.y + 20, 0, 383));
    EXPECT_EQ(after.pixel(inside), qRgb(200, 100, 50)) << c.x << "," << c.y;
    if (c.x >= 0) {
      EXPECT_EQ(after.pixel(c.corner), qRgb(1, 2, 3));
    }
    if (c.x + 32 < 640) {
      EXPECT_EQ(after.pixel(c.x + 32, inside.y()), qRgb(0, 0, 0)) << "just right of the picture";
    }
  }
}

TEST(PlayfieldCanvasTest, FillsSquaresBlackAndClips) {
  PlayfieldCanvas canvas;
  for (int x = 0; x < 640; x += 32) {
    for (int y = 0; y < 384; y += 32) canvas.Draw(Picture(qRgb(9, 9, 9)), x, y);
  }
  canvas.FillBlack(64, 32);
  canvas.FillBlack(-16, -16);
  canvas.FillBlack(630, 380);
  EXPECT_EQ(canvas.Image().pixel(64, 32), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.Image().pixel(95, 63), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.Image().pixel(96, 63), qRgb(9, 9, 9));
  EXPECT_EQ(canvas.Image().pixel(15, 15), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.Image().pixel(16, 15), qRgb(9, 9, 9));
  EXPECT_EQ(canvas.Image().pixel(639, 383), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.Image().pixel(629, 383), qRgb(9, 9, 9));
}

// On a display scaled by 2 every pixel of the picture becomes a 2 x 2 block of the same
// colour: nothing is smoothed.
TEST(PaintBoxTest, ScaledDisplayShowsPixelsUnsmoothed) {
  QImage picture(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x)
      picture.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  }
  PaintBox box;
  box.resize(8, 8);
  box.SetOnPaint([&](QPainter& painter) { painter.drawImage(QPoint(0, 0), picture); });
  PictureBox stretched;
  stretched.resize(8, 8);
  stretched.SetPicture(picture);
  stretched.SetStretch(true);
  for (QWidget* widget : std::initializer_list<QWidget*>{&box, &stretched}) {
    QImage screen(16, 16, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    widget->render(&screen);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x)
        ASSERT_EQ(screen.pixel(x, y), picture.pixel(x / 2, y / 2)) << x << "," << y;
    }
  }
}

TEST(SdlSoundOutputTest, PlaysReplacesAndReportsSilence) {
  SdlSoundOutput output;
  ASSERT_EQ(output.Open(), std::nullopt);
  output.Load(0, Wav(800));  // 0.1 s
  output.Load(1, "keine WAV-Daten");
  EXPECT_FALSE(output.IsPlaying());

  output.Play(1);
  EXPECT_FALSE(output.IsPlaying()) << "data that is no WAV plays nothing";
  EXPECT_TRUE(output.PlayIfSilent(0));
  EXPECT_TRUE(output.IsPlaying());
  EXPECT_FALSE(output.PlayIfSilent(0)) << "a playing sound is not interrupted";
  output.Play(5);  // never loaded: ends the playing sound and plays nothing
  EXPECT_FALSE(output.IsPlaying());

  output.Play(0);
  EXPECT_TRUE(WaitUntil([&] { return !output.IsPlaying(); }));
  EXPECT_TRUE(output.PlayIfSilent(0));
  output.Close();
  EXPECT_FALSE(output.IsPlaying());
}

// The game reads its sounds before its window shows and opens the output only then.
TEST(SdlSoundOutputTest, SoundsLoadedBeforeOpeningPlayOnceItIsOpen) {
  SdlSoundOutput output;
  output.Load(0, Wav(800));
  output.Play(0);
  EXPECT_FALSE(output.IsPlaying()) << "nothing plays before the output is open";
  ASSERT_EQ(output.Open(), std::nullopt);
  EXPECT_TRUE(output.PlayIfSilent(0));
  EXPECT_TRUE(output.IsPlaying());
}

// At rest the device is paused as soon as the sound has ended and closed after a second;
// the next sound opens it again and plays in full.
TEST(SdlSoundOutputTest, RestsWhenSilentAndWakesForTheNextSound) {
  SdlSoundOutput output;
  ASSERT_EQ(output.Open(), std::nullopt);
  output.Load(0, Wav(800));
  EXPECT_FALSE(output.DeviceRunning()) << "nothing plays yet";
  output.Play(0);
  EXPECT_TRUE(output.DeviceRunning());
  ASSERT_TRUE(WaitUntil([&] { return !output.IsPlaying(); }));
  EXPECT_TRUE(WaitUntil([&] { return !output.DeviceRunning(); }));
  EXPECT_TRUE(output.DeviceOpen()) << "closed only after a rest";
  EXPECT_TRUE(WaitUntil([&] { return !output.DeviceOpen(); }));

  EXPECT_TRUE(output.PlayIfSilent(0));
  EXPECT_TRUE(output.IsPlaying());
  EXPECT_TRUE(output.DeviceRunning());
  EXPECT_TRUE(WaitUntil([&] { return !output.IsPlaying(); }));
}

// Sets the environment variable `name` to `value` while it lives.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    const char* before = std::getenv(name);
    if (before != nullptr) saved_ = before;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(SdlSoundOutputTest, AFailingDeviceIsToldInGermanAndStaysSilent) {
  const ScopedEnvironment driver("SDL_AUDIODRIVER", "kein-solcher-treiber");
  SdlSoundOutput output;
  EXPECT_EQ(output.Open(), "Der in SDL_AUDIODRIVER genannte Audiotreiber ist nicht vorhanden.");
  output.Load(0, Wav(100));
  EXPECT_TRUE(output.PlayIfSilent(0)) << "a silent output plays nothing and says it is silent";
  EXPECT_FALSE(output.IsPlaying());
}

TEST(DescribeAudioErrorTest, TheCommonCausesInGerman) {
  const std::string none =
      "Es läuft kein Soundserver (PulseAudio oder PipeWire), und es ist keine Soundkarte "
      "erreichbar.";
  const struct {
    const char* sdl;
    std::string german;
  } cases[] = {
      {"Could not setup connection to PulseAudio", none},
      {"ALSA: Couldn't open audio device: No such file or directory", none},
      {"No available audio device", none},
      {"ALSA: Couldn't open audio device: Device or resource busy",
       "Die Soundkarte wird gerade von einem anderen Programm benutzt."},
      {"ALSA: Couldn't open audio device: Permission denied",
       "Der Zugriff auf die Soundkarte ist verweigert."},
      {"Audio target 'oss' not available",
       "Der in SDL_AUDIODRIVER genannte Audiotreiber ist nicht vorhanden."},
      {"Something else", "Meldung des Systems: Something else"},
  };
  for (const auto& c : cases) EXPECT_EQ(DescribeAudioError(c.sdl), c.german) << c.sdl;
}

// With no sound server and no card, libasound prints a dozen lines at every attempt to open
// the device, and SDL's thread that watches for devices more. A missing ALSA configuration
// gives that failure on any machine.
TEST(SdlSoundOutputTest, NoSoundAnywhereWritesNothingToTheTerminal) {
  ScratchFolder scratch;
  const std::string config = scratch.File("no-such-asound.conf");
  const ScopedEnvironment driver("SDL_AUDIODRIVER", "alsa");
  const ScopedEnvironment alsa("ALSA_CONFIG_PATH", config);
  const std::string captured = scratch.File("stderr.txt");
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  const int capture = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(capture, 0);
  ::dup2(capture, STDERR_FILENO);
  ::close(capture);
  std::optional<std::string> error;
  {
    SdlSoundOutput output;
    error = output.Open();
    output.Load(0, Wav(100));
    output.Play(0);
    // The next attempt comes at a sound once the retry interval has passed; SDL's thread that
    // watches for new devices looks first after five seconds.
    std::this_thread::sleep_for(SdlSoundOutput::RetryInterval + std::chrono::milliseconds(50));
    output.Play(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5500));
  }
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  if (error == "Der in SDL_AUDIODRIVER genannte Audiotreiber ist nicht vorhanden.") {
    GTEST_SKIP() << "this SDL has no ALSA driver";
  }
  EXPECT_EQ(error,
            "Es läuft kein Soundserver (PulseAudio oder PipeWire), und es ist keine "
            "Soundkarte erreichbar.");
  std::ifstream printed(captured);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(printed), {}), "");
}
