#include "platform/SdlSoundOutput.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "texts/Text.h"

namespace quorbel {

// SDL2's audio functions, taken from the library when the sound output first needs it rather
// than linked into the program: SDL and the thirty libraries it brings take longer to load
// than the game window takes to appear.
struct SdlSoundOutput::Sdl {
  decltype(&::SDL_SetHint) SetHint;
  decltype(&::SDL_InitSubSystem) InitSubSystem;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem;
  decltype(&::SDL_GetError) GetError;
  decltype(&::SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&::SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&::SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
  decltype(&::SDL_GetQueuedAudioSize) GetQueuedAudioSize;
  decltype(&::SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&::SDL_ClearQueuedAudio) ClearQueuedAudio;
  decltype(&::SDL_QueueAudio) QueueAudio;
  decltype(&::SDL_RWFromConstMem) RWFromConstMem;
  decltype(&::SDL_LoadWAV_RW) LoadWAV_RW;
  decltype(&::SDL_BuildAudioCVT) BuildAudioCVT;
  decltype(&::SDL_ConvertAudio) ConvertAudio;
  decltype(&::SDL_FreeWAV) FreeWAV;
};

namespace {

constexpr char SdlLibrary[] = "libSDL2-2.0.so.0";

template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

// The library once per process, or nothing when it or one of its functions is missing. The
// library stays loaded until the process ends.
const SdlSoundOutput::Sdl* LoadSdl() {
  static const std::optional<SdlSoundOutput::Sdl> loaded =
      []() -> std::optional<SdlSoundOutput::Sdl> {
    void* library = ::dlopen(SdlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    SdlSoundOutput::Sdl sdl{};
    const bool all = Bind(library, "SDL_SetHint", sdl.SetHint) &&
                     Bind(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
                     Bind(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
                     Bind(library, "SDL_GetError", sdl.GetError) &&
                     Bind(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
                     Bind(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
                     Bind(library, "SDL_GetAudioDeviceStatus", sdl.GetAudioDeviceStatus) &&
                     Bind(library, "SDL_GetQueuedAudioSize", sdl.GetQueuedAudioSize) &&
                     Bind(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
                     Bind(library, "SDL_ClearQueuedAudio", sdl.ClearQueuedAudio) &&
                     Bind(library, "SDL_QueueAudio", sdl.QueueAudio) &&
                     Bind(library, "SDL_RWFromConstMem", sdl.RWFromConstMem) &&
                     Bind(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW) &&
                     Bind(library, "SDL_BuildAudioCVT", sdl.BuildAudioCVT) &&
                     Bind(library, "SDL_ConvertAudio", sdl.ConvertAudio) &&
                     Bind(library, "SDL_FreeWAV", sdl.FreeWAV);
    if (!all) return std::nullopt;
    return sdl;
  }();
  return loaded ? &*loaded : nullptr;
}

// Decodes a WAV file image and converts it to the device's format; empty when the data is no
// WAV SDL can read or cannot be converted.
std::vector<std::uint8_t> DecodeWav(const SdlSoundOutput::Sdl& sdl, std::string_view wav) {
  if (wav.empty()) return {};
  SDL_RWops* stream = sdl.RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (stream == nullptr) return {};
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (sdl.LoadWAV_RW(stream, 1, &format, &buffer, &length) == nullptr) return {};

  std::vector<std::uint8_t> samples;
  SDL_AudioCVT cvt{};
  const int built = sdl.BuildAudioCVT(&cvt, format.format, format.channels, format.freq,
                                      AUDIO_S16SYS, 1, SdlSoundOutput::Rate);
  if (built == 0) {
    samples.assign(buffer, buffer + length);
  } else if (built > 0) {
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length) *
                                   static_cast<std::size_t>(cvt.len_mult));
    std::copy(buffer, buffer + length, work.begin());
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (sdl.ConvertAudio(&cvt) == 0) {
      work.resize(static_cast<std::size_t>(cvt.len_cvt));
      samples = std::move(work);
    }
  }
  sdl.FreeWAV(buffer);
  return samples;
}

// Sends what is written to the standard error stream to nowhere while it lives: SDL's audio
// backends print their attempts there (libasound a dozen lines for a machine without a card).
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// libpulse's log, which libpulse finds in the library of its own that it links
// (libpulsecommon), sent nowhere: pa_log_parse_target("null") and pa_log_set_target.
void SilencePulse(void* pulse) {
  using Parse = void* (*)(const char*);
  using Set = void (*)(void*);
  using Free = void (*)(void*);
  const auto parse = reinterpret_cast<Parse>(::dlsym(pulse, "pa_log_parse_target"));
  const auto set = reinterpret_cast<Set>(::dlsym(pulse, "pa_log_set_target"));
  const auto release = reinterpret_cast<Free>(::dlsym(pulse, "pa_log_target_free"));
  if (parse == nullptr || set == nullptr || release == nullptr) return;
  if (void* nowhere = parse("null")) {
    set(nowhere);  // copies what it needs
    release(nowhere);
  }
}

// libasound prints its errors itself, and so does libpulse, which SDL and libasound's pulse
// plugin load: also from the thread in which SDL watches for new devices (every five seconds,
// "Cannot access file ...", or "Failed to create secure directory ..." when the home folder is
// read-only), where QuietStandardError does not reach. The program reports its own errors, so
// that printing is switched off in the libraries that SDL loaded, whenever SDL opens a device:
// SDL's audio is started only to open one.
void SilenceSoundLibraries() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD)) {
    if (void* set = ::dlsym(alsa, "snd_lib_error_set_handler")) {
      reinterpret_cast<int (*)(Handler)>(set)(&IgnoreAlsaError);
    }
    ::dlclose(alsa);  // drops only the reference this dlopen added
  }
  if (void* pulse = ::dlopen("libpulse.so.0", RTLD_LAZY | RTLD_NOLOAD)) {
    SilencePulse(pulse);
    ::dlclose(pulse);
  }
}

bool Mentions(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

std::string DescribeAudioError(const std::string& sdlError) {
  if (Mentions(sdlError, "busy")) {
    return Text(TextId::SoundDeviceBusy);
  }
  if (Mentions(sdlError, "ermission denied")) {
    return Text(TextId::SoundDeviceDenied);
  }
  if (Mentions(sdlError, "target") && Mentions(sdlError, "not available")) {
    return Text(TextId::SoundDriverMissing);
  }
  if (Mentions(sdlError, "PulseAudio") || Mentions(sdlError, "PipeWire") ||
      Mentions(sdlError, "No such file or directory") || Mentions(sdlError, "No available")) {
    return Text(TextId::SoundNoServer);
  }
  return Format(TextId::SoundSystemMessage, {{"message", sdlError}});
}

SdlSoundOutput::SdlSoundOutput() {
  restTimer_.setInterval(50);
  QObject::connect(&restTimer_, &QTimer::timeout, [this] { CheckRest(); });
}

SdlSoundOutput::~SdlSoundOutput() {
  Close();
}

std::optional<std::string> SdlSoundOutput::Open() {
  if (started_) return std::nullopt;
  started_ = true;
  lastAttempt_ = Clock::now();
  auto error = StartAudio();
  failed_ = error.has_value();
  if (device_ != 0) restTimer_.start();
  if (sdl_ != nullptr) {
    for (std::size_t slot = 0; slot < samples_.size(); ++slot) Decode(slot);
  }
  return error;
}

std::optional<std::string> SdlSoundOutput::StartAudio() {
  sdl_ = LoadSdl();
  if (sdl_ == nullptr) {
    return std::string("Die Bibliothek ") + SdlLibrary + " ist nicht installiert.";
  }
  // SDL would otherwise take over SIGINT and SIGTERM, and the program would no longer end on
  // them: it never reads SDL's event queue.
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const QuietStandardError quiet;
  if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return DescribeAudioError(sdl_->GetError());
  audioUp_ = true;
  if (auto error = OpenDevice()) return DescribeAudioError(*error);
  return std::nullopt;
}

void SdlSoundOutput::Close() {
  if (!started_) return;
  started_ = false;
  CloseDevice();
  if (audioUp_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  audioUp_ = false;
}

std::optional<std::string> SdlSoundOutput::OpenDevice() {
  SDL_AudioSpec desired{};
  desired.freq = Rate;
  desired.format = AUDIO_S16SYS;
  desired.channels = 1;
  desired.samples = BufferSamples;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to the hardware's format itself, so the sounds loaded
  // once fit every device opened later.
  device_ = sdl_->OpenAudioDevice(nullptr, 0, &desired, &obtained, 0);
  // Starting SDL's audio and opening a device may both have loaded the libraries afresh.
  SilenceSoundLibraries();
  if (device_ == 0) return std::string(sdl_->GetError());
  paused_ = true;  // SDL opens a device paused
  pausedSince_ = Clock::now();
  return std::nullopt;
}

void SdlSoundOutput::CloseDevice() {
  restTimer_.stop();
  if (device_ == 0) return;
  sdl_->CloseAudioDevice(device_);
  device_ = 0;
  paused_ = true;
}

bool SdlSoundOutput::EnsureDevice() {
  if (!started_ || sdl_ == nullptr) return false;
  if (device_ != 0) {
    if (sdl_->GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) return true;
    CloseDevice();  // lost: its sound server went away
    failed_ = true;
  }
  const auto now = Clock::now();
  if (failed_ && now - lastAttempt_ < RetryInterval) return false;
  lastAttempt_ = now;
  const QuietStandardError quiet;
  // A closed device after a rest opens again at once. When that fails, the sound server may
  // have restarted, and SDL's connection to it died with the old one: start SDL's audio
  // afresh and try once more.
  if (audioUp_ && !OpenDevice()) {
    failed_ = false;
    restTimer_.start();
    return true;
  }
  if (audioUp_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  audioUp_ = sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
  failed_ = !audioUp_ || OpenDevice().has_value();
  if (!failed_) restTimer_.start();
  return !failed_;
}

void SdlSoundOutput::CheckRest() {
  if (device_ == 0 || sdl_->GetQueuedAudioSize(device_) > 0) return;
  const auto now = Clock::now();
  if (!paused_) {
    sdl_->PauseAudioDevice(device_, 1);
    paused_ = true;
    pausedSince_ = now;
  } else if (now - pausedSince_ >= RestBeforeClosing) {
    CloseDevice();
  }
}

// Before Open the file is kept as it is: it is decoded once SDL is there.
void SdlSoundOutput::Load(std::size_t slot, std::string_view wav) {
  if (samples_.size() <= slot) {
    samples_.resize(slot + 1);
    files_.resize(slot + 1);
  }
  files_[slot].assign(wav);
  samples_[slot].clear();
  if (started_ && sdl_ != nullptr) Decode(slot);
}

void SdlSoundOutput::Decode(std::size_t slot) {
  if (files_[slot].empty()) return;
  samples_[slot] = DecodeWav(*sdl_, files_[slot]);
  files_[slot].clear();
  files_[slot].shrink_to_fit();
}

void SdlSoundOutput::Play(std::size_t slot) {
  if (!started_) return;
  if (device_ != 0) sdl_->ClearQueuedAudio(device_);
  if (slot >= samples_.size() || samples_[slot].empty() || !EnsureDevice()) return;
  const auto& samples = samples_[slot];
  if (sdl_->QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0) {
    CloseDevice();  // reopened at a later sound
    failed_ = true;
    return;
  }
  if (paused_) sdl_->PauseAudioDevice(device_, 0);
  paused_ = false;
}

bool SdlSoundOutput::PlayIfSilent(std::size_t slot) {
  if (IsPlaying()) return false;
  Play(slot);
  return true;
}

bool SdlSoundOutput::IsPlaying() {
  return started_ && device_ != 0 && sdl_->GetQueuedAudioSize(device_) > 0;
}

}  // namespace quorbel
