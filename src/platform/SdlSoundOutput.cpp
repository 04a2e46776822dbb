#include "platform/SdlSoundOutput.h"

#include <algorithm>

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace quorbel {

namespace {

// Decodes a WAV file image and converts it to the device's format; empty when the data is no
// WAV SDL can read or cannot be converted.
std::vector<std::uint8_t> DecodeWav(std::string_view wav, SDL_AudioFormat format,
                                    std::uint8_t channels, int frequency) {
  if (wav.empty()) return {};
  SDL_RWops* stream = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (stream == nullptr) return {};
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length) == nullptr) return {};

  std::vector<std::uint8_t> samples;
  SDL_AudioCVT cvt{};
  const int built =
      SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, format, channels, frequency);
  if (built == 0) {
    samples.assign(buffer, buffer + length);
  } else if (built > 0) {
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length) *
                                   static_cast<std::size_t>(cvt.len_mult));
    std::copy(buffer, buffer + length, work.begin());
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) == 0) {
      work.resize(static_cast<std::size_t>(cvt.len_cvt));
      samples = std::move(work);
    }
  }
  SDL_FreeWAV(buffer);
  return samples;
}

}  // namespace

SdlSoundOutput::~SdlSoundOutput() {
  Close();
}

std::optional<std::string> SdlSoundOutput::Open() {
  if (device_ != 0) return std::nullopt;
  // SDL would otherwise take over SIGINT and SIGTERM, and the program would no longer end on
  // them: it never reads SDL's event queue.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string(SDL_GetError());
  SDL_AudioSpec desired{};
  // The game's sounds are 16-bit mono at 22050 Hz: a device in that format plays them as they
  // are, without resampling at start.
  desired.freq = 22050;
  desired.format = AUDIO_S16SYS;
  desired.channels = 1;
  desired.samples = 512;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) {
    std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error;
  }
  deviceFormat_ = {obtained.format, obtained.channels, obtained.freq};
  SDL_PauseAudioDevice(device_, 0);
  return std::nullopt;
}

void SdlSoundOutput::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  samples_.clear();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundOutput::Load(std::size_t slot, std::string_view wav) {
  if (device_ == 0) return;
  if (samples_.size() <= slot) samples_.resize(slot + 1);
  samples_[slot] =
      DecodeWav(wav, deviceFormat_.format, deviceFormat_.channels, deviceFormat_.frequency);
}

void SdlSoundOutput::Play(std::size_t slot) {
  if (device_ == 0) return;
  SDL_ClearQueuedAudio(device_);
  if (slot >= samples_.size() || samples_[slot].empty()) return;
  const auto& samples = samples_[slot];
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size()));
}

bool SdlSoundOutput::PlayIfSilent(std::size_t slot) {
  if (IsPlaying()) return false;
  Play(slot);
  return true;
}

bool SdlSoundOutput::IsPlaying() {
  return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0;
}

}  // namespace quorbel
