#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// Plays short sounds from WAV data held in memory, one at a time. Sounds are loaded into
// numbered slots once; a slot that was never loaded, or holds data that is no WAV, plays
// nothing. The game window uses the SDL output; tests use a recording one.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Opens the audio device; returns the device's error text when that fails (the output then
  // stays silent and the program goes on).
  virtual std::optional<std::string> Open() = 0;
  virtual void Close() = 0;

  // Before Open, an output may keep the data and decode it at Open.
  virtual void Load(std::size_t slot, std::string_view wav) = 0;
  // Plays the slot's sound, ending any sound that plays.
  virtual void Play(std::size_t slot) = 0;
  // Plays the slot's sound only if none plays; true when nothing played and it was started.
  virtual bool PlayIfSilent(std::size_t slot) = 0;
  virtual bool IsPlaying() = 0;
};

}  // namespace quorbel
