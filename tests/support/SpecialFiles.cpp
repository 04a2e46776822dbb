/*
 * Makes special files for tests and shields the test run from their side effects. PipeReleaser
 * polls a pipe from a thread of its own to free blocked readers, and RunWithPrivateMounts forks a
 * child whose mounts stay apart, bringing its answer back through a pipe.
 */
#include "support/SpecialFiles.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace quorbel {

bool MakePipe(const std::string& path) {
  return ::mkfifo(path.c_str(), 0666) == 0;
}

bool MakeCharacterDevice(const std::string& path, unsigned major, unsigned minor) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(major, minor)) == 0;
}

PipeReleaser::PipeReleaser(std::string path) : path_(std::move(path)) {
  thread_ = std::thread([this] {
    while (!stop_) {
      // Opening for writing without blocking succeeds only while a reader has the pipe open.
      const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      // The loop goes on after a release, so later readers are freed too.
      if (writer >= 0) {
        released_ = true;
        ::close(writer);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
}

PipeReleaser::~PipeReleaser() {
  stop_ = true;
  thread_.join();
}

std::optional<std::string> RunWithPrivateMounts(const std::function<std::string()>& body) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  // Private propagation is needed besides the new namespace: in a shared mount tree, the child's
  // mounts would still spread to the parent's.
  if (child == 0) {
    ::close(channel[0]);
    // 2: no namespace to be had; the parent skips.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      ::_exit(2);
    }
    // Runs in a forked copy, so only the returned string reaches the parent; changes to captured
    // variables do not.
    const std::string answer = body();
    const bool sent =
        ::write(channel[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(channel[1]);
  // Read to the end before waiting: an answer larger than the pipe's buffer would otherwise block
  // the child forever.
  std::string answer;
  char buffer[4096];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    answer.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(channel[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return "(no child process)";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) return std::nullopt;
  // The number added is the raw wait status, so exit code 1 shows as 256.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    answer += "(the child ended with status " + std::to_string(status) + ")";
  }
  return answer;
}

}  // namespace quorbel
