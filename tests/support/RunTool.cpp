/*
 * Runs a program to its end and returns its exit code, peak memory and both output streams.
 * RunTool and RunToolAsOrdinaryUser only build the argument list, while RunProgram does the
 * spawning and waiting. The child writes to two temporary files instead of pipes, so it cannot
 * stall on a full pipe while the parent waits. The files are read after the child has ended and
 * are removed when RunProgram returns or throws.
 */
#include "support/RunTool.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace quorbel {

namespace {

// A file for one output stream of the child, removed again when the run is over.
class CaptureFile {
 public:
  CaptureFile() {
    // mkstemp writes the name it made over the X's in path_, which Text and the destructor then
    // use.
    fd_ = mkstemp(path_.data());
    if (fd_ < 0) throw std::runtime_error("cannot create a capture file");
  }
  ~CaptureFile() {
    close(fd_);
    std::remove(path_.c_str());
  }
  CaptureFile(const CaptureFile&) = delete;
  CaptureFile& operator=(const CaptureFile&) = delete;

  int fd() const { return fd_; }
  std::string Text() const {
    // Opened anew by path, since the child's writes advance the file offset it shares with fd_.
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::string path_ = (std::filesystem::temp_directory_path() / "quorbel-cli-test-XXXXXX").string();
  int fd_ = -1;
};

bool IsLanguageVariable(std::string_view entry) {
  // With the "=" included, only whole names match: "LANG=de" is dropped, "LC_CTYPE=de" stays.
  for (const std::string_view name : {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="}) {
    if (entry.starts_with(name)) return true;
  }
  return false;
}

}  // namespace

ToolRun RunProgram(std::vector<std::string> argv, std::vector<std::string> language) {
  std::vector<char*> cargv;
  // The pointers lead into argv and language, whose strings must stay unchanged until the spawn.
  for (auto& arg : argv) cargv.push_back(arg.data());
  cargv.push_back(nullptr);
  std::vector<char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!IsLanguageVariable(*entry)) environment.push_back(*entry);
  }
  for (auto& entry : language) environment.push_back(entry.data());
  environment.push_back(nullptr);

  const CaptureFile out;
  const CaptureFile err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out.fd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.fd(), STDERR_FILENO);
  pid_t pid = 0;
  const int spawned =
      posix_spawnp(&pid, cargv[0], &actions, nullptr, cargv.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);

  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  ToolRun run;
  // A child ended by a signal gives -1, which no exit status (0 to 255) can equal.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.peakKilobytes = usage.ru_maxrss;
  run.out = out.Text();
  run.err = err.Text();
  return run;
}

ToolRun RunTool(const std::vector<std::string>& args, std::vector<std::string> language) {
  std::vector<std::string> argv{QUORBEL_LEVELS_TOOL};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(std::move(argv), std::move(language));
}

ToolRun RunToolAsOrdinaryUser(const std::string& home, const std::vector<std::string>& args) {
  std::vector<std::string> argv{QUORBEL_RUN_AS_USER, home, QUORBEL_LEVELS_TOOL};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(std::move(argv));
}

}  // namespace quorbel
