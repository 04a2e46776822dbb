#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/ScratchFolder.h"

namespace quorbel {

// A PulseAudio server of the caller's own, for hearing what the game plays: started as a
// child process in a private folder (no session bus, no user configuration, root or not),
// with one null sink in the game's format (16-bit mono at 44.1 kHz) whose monitor can be
// recorded. The sink suspends after one second without a stream. The child is ended with
// this object, and by the kernel when the caller dies.
class PulseAudioServer {
 public:
  static constexpr int Rate = 44100;

  // Starts the server and waits until it answers; nullptr with the reason when it cannot
  // (no pulseaudio installed, no pactl/parec, the server refuses to start).
  static std::unique_ptr<PulseAudioServer> Start(std::string& whyNot);
  ~PulseAudioServer();
  PulseAudioServer(const PulseAudioServer&) = delete;
  PulseAudioServer& operator=(const PulseAudioServer&) = delete;

  // What PULSE_SERVER names for clients: "unix:<folder>/native".
  std::string Address() const;
  // Points this process's PulseAudio clients (SDL among them) at the server.
  void UseInThisProcess() const;
  pid_t Pid() const { return pid_; }

  // Ends the server and starts a fresh one on the same address, as when a desktop's sound
  // server restarts; false with the reason in the log when it does not come back.
  bool Restart();
  // "RUNNING", "IDLE" or "SUSPENDED": the null sink's state as pactl reports it.
  std::string SinkState() const;
  // The number of playback streams connected to the sink.
  int StreamCount() const;
  // CPU time the server used so far, from /proc.
  std::chrono::microseconds CpuTime() const;
  // Everything the server logged (debug level).
  std::string Log() const;

 private:
  PulseAudioServer();
  bool Launch(std::string& whyNot);
  void Stop();
  std::string Pactl(const std::string& arguments) const;

  ScratchFolder scratch_;
  std::string folder_ = scratch_.Path().string();  // private to this user
  pid_t pid_ = -1;
};

// Records the null sink's monitor through parec while it lives. Each sample is stamped with
// the time of the monotonic clock at which it arrived, to within parec's few milliseconds of
// buffering, so that it can be set against the time of a key press.
class MonitorRecorder {
 public:
  using Clock = std::chrono::steady_clock;

  explicit MonitorRecorder(const PulseAudioServer& server);
  ~MonitorRecorder();
  MonitorRecorder(const MonitorRecorder&) = delete;
  MonitorRecorder& operator=(const MonitorRecorder&) = delete;

  // Waits until samples arrive; false when parec delivers none within two seconds.
  bool WaitForData();
  // A copy of the samples so far and the arrival time of each.
  struct Take {
    std::vector<std::int16_t> samples;
    std::vector<Clock::time_point> times;
    // The index of the first sample that arrived at or after `when`, or samples.size().
    std::size_t IndexAt(Clock::time_point when) const;
  };
  Take Snapshot() const;

 private:
  void Read();

  pid_t pid_ = -1;
  int pipe_ = -1;
  std::thread reader_;
  mutable std::mutex mutex_;
  Take take_;
};

}  // namespace quorbel
