#pragma once

#include <cstdint>
#include <vector>

#include "platform/SoundOutput.h"

namespace quorbel {

// Sound output on SDL2 audio: one device fed through its queue, so that a new sound cuts the
// one playing by clearing the queue, and a sound plays as long as queued data is left. Sounds
// are converted to the device's format when they are loaded, so starting one only queues it.
class SdlSoundOutput final : public SoundOutput {
 public:
  SdlSoundOutput() = default;
  ~SdlSoundOutput() override;
  SdlSoundOutput(const SdlSoundOutput&) = delete;
  SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

  std::optional<std::string> Open() override;
  void Close() override;
  // Needs an open device; without one the sound stays silent.
  void Load(std::size_t slot, std::string_view wav) override;
  void Play(std::size_t slot) override;
  bool PlayIfSilent(std::size_t slot) override;
  bool IsPlaying() override;

 private:
  struct DeviceFormat {
    std::uint16_t format = 0;
    std::uint8_t channels = 0;
    int frequency = 0;
  };

  std::uint32_t device_ = 0;
  DeviceFormat deviceFormat_;
  std::vector<std::vector<std::uint8_t>> samples_;  // per slot, in the device's format
};

}  // namespace quorbel
