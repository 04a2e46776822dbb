// Starting the tool as a script does: `quorbel-levels check` of a one-level file, from the
// spawn to the exit, against spawning a C++ program that does nothing but load the C++ runtime.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/BuiltinLevels.h"
#include "levels/FileAccess.h"
#include "levels/LevelFile.h"

extern char** environ;

namespace {

// Level 1 of the built-in set as a plain level file of its own in a fresh temporary folder,
// removed when the benchmark ends.
class OneLevelFile {
 public:
  OneLevelFile() {
    std::string folder = (std::filesystem::temp_directory_path() / "quorbel-start-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) std::abort();
    folder_ = folder;
    path = (folder_ / "one.lvl").string();
    quorbel::FileProblem error;
    const quorbel::LevelCollection levels{quorbel::BuiltinLevelCollection().front()};
    if (!quorbel::WriteFileAtomically(path, quorbel::WritePlainLevelFile(levels), error)) {
      std::abort();
    }
  }
  ~OneLevelFile() { std::filesystem::remove_all(folder_); }

  std::string path;

 private:
  std::filesystem::path folder_;
};

// Runs `argv` with its output thrown away and waits for it; false unless it exited with 0.
bool Run(std::vector<std::string> argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  pid_t child = 0;
  const int failed = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return failed == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

void Start(benchmark::State& state, const std::vector<std::string>& argv) {
  for (auto _ : state) {
    if (!Run(argv)) {
      state.SkipWithError(("„" + argv[0] + "“ endete nicht mit 0").c_str());
      break;
    }
  }
}

void BM_CheckOneLevelFile(benchmark::State& state) {
  const OneLevelFile file;
  Start(state, {QUORBEL_LEVELS_TOOL, "check", file.path});
}
BENCHMARK(BM_CheckOneLevelFile)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CheckOneLevelFile_Baseline(benchmark::State& state) {
  Start(state, {QUORBEL_EMPTY_PROGRAM});
}
BENCHMARK(BM_CheckOneLevelFile_Baseline)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
