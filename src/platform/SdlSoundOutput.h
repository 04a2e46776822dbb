#pragma once

#include <QTimer>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SoundOutput.h"

namespace quorbel {

// SDL's error text for an audio device that cannot be opened, as a German sentence for the
// causes a player meets (no sound server and no sound card, a busy card, no access, a driver
// that is not there); other texts are passed on after a German lead-in.
std::string DescribeAudioError(const std::string& sdlError);

// Sound output on SDL2 audio: one device fed through its queue, so that a new sound cuts the
// one playing by clearing the queue, and a sound plays as long as queued data is left.
//
// Sounds are converted to 16-bit mono at 44.1 kHz when they are loaded, the format the
// device is opened in (SDL converts to whatever the hardware takes), so starting one only
// queues it. The device buffer is small (256 samples, 5.8 ms) for a quick answer to a key.
//
// At rest the output costs nothing: the device is paused as soon as its queue has drained
// and closed after a second of silence, because a paused SDL2 device still streams silence
// and keeps the sound server's sink from suspending. The next sound opens it again. A
// device that was lost (its sound server died or restarted) or that refused the queue is
// reopened quietly at a later sound, at most once a second, with SDL's audio started afresh.
// Quietly: what SDL's backends print while they try (ALSA's lines about a missing card) is
// kept from the terminal.
//
// SDL itself is loaded from its library at Open, which the game calls once its window shows
// its first frame; sounds loaded before are kept as files and decoded then.
class SdlSoundOutput final : public SoundOutput {
 public:
  static constexpr int Rate = 44100;
  static constexpr std::uint16_t BufferSamples = 256;
  static constexpr std::chrono::milliseconds RestBeforeClosing{1000};
  static constexpr std::chrono::milliseconds RetryInterval{1000};

  SdlSoundOutput();
  ~SdlSoundOutput() override;
  SdlSoundOutput(const SdlSoundOutput&) = delete;
  SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

  // Loads SDL, starts its audio and opens the device once, to report a missing one in German
  // (DescribeAudioError).
  std::optional<std::string> Open() override;
  void Close() override;
  void Load(std::size_t slot, std::string_view wav) override;
  void Play(std::size_t slot) override;
  bool PlayIfSilent(std::size_t slot) override;
  bool IsPlaying() override;

  // The device's state, for tests of the rest: open at all, and playing (not paused).
  bool DeviceOpen() const { return device_ != 0; }
  bool DeviceRunning() const { return device_ != 0 && !paused_; }

 private:
  using Clock = std::chrono::steady_clock;

 public:
  struct Sdl;

 private:
  std::optional<std::string> StartAudio();
  void Decode(std::size_t slot);

  std::optional<std::string> OpenDevice();
  void CloseDevice();
  // True with a usable device, reopening a closed or lost one where the retry rule allows.
  bool EnsureDevice();
  // Every 50 ms while the device is open: pause it once drained, close it after the rest.
  void CheckRest();

  const Sdl* sdl_ = nullptr;  // the library's functions, once loaded
  bool started_ = false;      // between Open() and Close()
  bool audioUp_ = false;      // SDL's audio subsystem is initialised
  std::uint32_t device_ = 0;
  bool paused_ = true;
  bool failed_ = false;  // the last attempt to open the device failed
  Clock::time_point pausedSince_;
  Clock::time_point lastAttempt_;
  QTimer restTimer_;
  std::vector<std::vector<std::uint8_t>> samples_;  // per slot, in the device's format
  std::vector<std::string> files_;                  // per slot, loaded before Open
};

}  // namespace quorbel
