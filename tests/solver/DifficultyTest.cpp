// The difficulty score on figures chosen by hand: each part weighs as documented, long wins
// count alike past the cap, and the score is unknown where a figure it needs is.
#include "solver/Difficulty.h"

#include <gtest/gtest.h>

using namespace quorbel;

namespace {

// Keep dead at or below states: the subtraction is unsigned and would wrap. No keys means that no
// win exists.
LevelAnalysis Analysis(std::uint64_t states, std::uint64_t dead, std::optional<int> keys) {
  LevelAnalysis analysis;
  analysis.complete = true;
  analysis.states = states;
  analysis.dead = dead;
  analysis.winning = states - dead;
  analysis.shortestKeys = keys;
  return analysis;
}

NaivePlay Naive(int wins, int stuck) {
  NaivePlay naive;
  naive.wins = wins;
  naive.stuck = stuck;
  return naive;
}

TEST(Difficulty, WeighsNaiveDefeatsDeadEndsAndLength) {
  struct Case {
    const char* name;
    LevelAnalysis analysis;
    NaivePlay naive;
    double score;
  };
  // The scores follow 4 * stuck share + 3 * dead share + 3 * min(keys, 120) / 120. The last row
  // has 7 of 10 runs stuck, 3 of 4 states dead and 60 keys: 2.8 + 2.25 + 1.5 = 6.55.
  const Case cases[] = {
      {"a short walk with no dead end", Analysis(10, 0, 12), Naive(10, 0), 0.3},
      {"every naive run stuck", Analysis(10, 0, 12), Naive(0, 10), 4.3},
      {"half the states dead", Analysis(10, 5, 12), Naive(10, 0), 1.8},
      {"the longest win", Analysis(10, 0, 120), Naive(10, 0), 3.0},
      {"longer still counts alike", Analysis(10, 0, 400), Naive(10, 0), 3.0},
      {"all of it", Analysis(4, 3, 60), Naive(3, 7), 2.8 + 2.25 + 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> score = Difficulty(c.analysis, c.naive);
    // Stops the test before an empty score is dereferenced below.
    ASSERT_TRUE(score.has_value());
    // The parts are sums of doubles, so the comparison needs a tolerance.
    EXPECT_NEAR(*score, c.score, 1e-9);
  }
}

TEST(Difficulty, IsUnknownWithoutTheWholeAnalysisOrEveryNaiveRun) {
  // Its figures are all present; only the complete flag withholds the score.
  LevelAnalysis incomplete = Analysis(10, 5, 12);
  incomplete.complete = false;
  EXPECT_EQ(Difficulty(incomplete, Naive(0, 10)), std::nullopt);
  EXPECT_EQ(Difficulty(Analysis(10, 10, std::nullopt), Naive(0, 10)), std::nullopt) << "no win";
  // 2 + 7 leaves one of the ten runs undecided.
  EXPECT_EQ(Difficulty(Analysis(10, 5, 12), Naive(2, 7)), std::nullopt) << "a run cut off";
}

}  // namespace
