#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace quorbel {

// Special files made in a test's scratch folder, never the machine's own ones.

// A named pipe at `path`; false when it cannot be made.
bool MakePipe(const std::string& path);

// A character device node at `path` with the given numbers (1, 7 is the "full" device, 1, 5
// the "zero" one); false when it cannot be made (only root may).
bool MakeCharacterDevice(const std::string& path, unsigned major, unsigned minor);

// While it lives, a reader that blocks in opening the pipe at `path` is let go: the guard opens
// the pipe for writing whenever a reader waits and closes it at once, so such a reader reads an
// empty file instead of hanging the test, and the test sees what it read.
class PipeReleaser {
 public:
  explicit PipeReleaser(std::string path);
  ~PipeReleaser();
  PipeReleaser(const PipeReleaser&) = delete;
  PipeReleaser& operator=(const PipeReleaser&) = delete;

  // Whether a reader was let go: it had blocked in its open.
  bool ReleasedAReader() const { return released_; }

 private:
  std::string path_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> released_{false};
  std::thread thread_;
};

// Runs `body` in a child process that has a mount namespace of its own, so that what it
// mounts is gone when it ends; returns what `body` returned. Nothing when the system allows
// no such namespace (not root).
std::optional<std::string> RunWithPrivateMounts(const std::function<std::string()>& body);

}  // namespace quorbel
