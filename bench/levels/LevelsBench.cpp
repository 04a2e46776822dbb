// A scrambled collection of 10000 levels read and written, each beside a baseline that reads
// the same file and splits it into lines. Goal: within 4 times the baseline.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "levels/FileAccess.h"
#include "levels/LevelFile.h"
#include "levels/ProgramRandom.h"
#include "levels/TextLines.h"

using namespace quorbel;

namespace {

// Used both to build the collection and to check what is read back, so the two cannot drift apart.
constexpr int LevelCount = 10000;

LevelCollection Collection() {
  LevelCollection levels;
  for (int number = 1; number <= LevelCount; ++number) {
    LevelEntry level;
    // The pattern yields only '1' to '5': in level 1, cell 0 gives 1 % 5 and so '2', cell 1 gives
    // 8 % 5 and so '4'.
    for (int cell = 0; cell < 240; ++cell)
      level.Map += static_cast<char>('1' + (cell * 7 + number) % 5);
    // The pattern never makes a '0' or a '6', so each map holds exactly one of each.
    level.Map[21] = '0';
    level.Map[200] = '6';
    level.Password = "Stern" + std::to_string(number);
    // The remainders keep both values within a byte: level 123 gets 3 and 23, level 10000 gets 0
    // and 0.
    level.Fields = static_cast<std::uint8_t>(number % 10);
    level.Charges = static_cast<std::uint8_t>(number % 100);
    levels.push_back(std::move(level));
  }
  return levels;
}

// The collection and its scrambled file, made once for all benchmarks.
struct Setting {
  Setting() {
    SeedProgramRandom(1);
    levels = Collection();
    FileProblem error;
    if (!WriteFileAtomically(path.string(), WriteScrambledLevelFile(levels), error))
      throw std::runtime_error(FileProblemText(error));
  }
  ~Setting() { std::filesystem::remove(path); }

  LevelCollection levels;
  // Initialised before the constructor's body, which already writes to it; the process id keeps
  // benchmarks running at the same time off each other's file.
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("quorbel-bench-" + std::to_string(::getpid()) + ".lvl");
};

// Built on the first call, which each benchmark makes before its loop, so the set-up is never
// timed; the file goes when the static is destroyed at exit.
Setting& TheSetting() {
  static Setting setting;
  return setting;
}

// A failed read is reported through `state`, yet the function still returns, so the caller carries
// on with whatever `bytes` holds.
std::string ReadOrStop(benchmark::State& state, const std::string& path) {
  std::string bytes;
  FileProblem error;
  if (!ReadWholeFile(path, bytes, error)) state.SkipWithError(FileProblemText(error).c_str());
  return bytes;
}

void BM_ReadScrambled10000_Baseline(benchmark::State& state) {
  const Setting& setting = TheSetting();
  for (auto _ : state) {
    const std::string bytes = ReadOrStop(state, setting.path.string());
    benchmark::DoNotOptimize(SplitTextLines(bytes));
  }
}

void BM_ReadScrambled10000(benchmark::State& state) {
  const Setting& setting = TheSetting();
  for (auto _ : state) {
    // The file is read anew inside the timed loop, as in the baseline, so the difference between
    // them is the cost of decoding.
    const std::string bytes = ReadOrStop(state, setting.path.string());
    const LevelFileContents read = ReadScrambledLevelFile(bytes);
    if (read.levels.size() != LevelCount) state.SkipWithError("the file did not read back");
    benchmark::DoNotOptimize(read);
  }
}

void BM_WriteScrambled10000_Baseline(benchmark::State& state) {
  BM_ReadScrambled10000_Baseline(state);
}

void BM_WriteScrambled10000(benchmark::State& state) {
  const Setting& setting = TheSetting();
  // Only building the file's contents in memory is timed; nothing is written to disk here.
  for (auto _ : state) benchmark::DoNotOptimize(WriteScrambledLevelFile(setting.levels));
}

}  // namespace

BENCHMARK(BM_ReadScrambled10000_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadScrambled10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteScrambled10000_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteScrambled10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
