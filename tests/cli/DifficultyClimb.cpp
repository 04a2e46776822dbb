/*
 * Runs the tool's analysis for a range of levels in a few threads and turns the results into test
 * failures. AnalyseLevels starts one process per level and returns one JSON object per level in
 * level order; ExpectDifficultyClimbs picks the score out of each and compares neighbours. The
 * failures raised here do not end the test, so one bad level does not hide what the others show.
 */
#include "DifficultyClimb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

#include "support/RunTool.h"

namespace quorbel {

namespace {

// Analyses at once: each may hold up to 4 GiB at its default budget of states.
constexpr int AnalysesAtOnce = 3;

}  // namespace

std::vector<nlohmann::json> AnalyseLevels(const std::string& source, int first, int last) {
  // A range whose `last` lies before `first` counts as empty: no process starts and an empty
  // vector comes back.
  const int count = std::max(0, last - first + 1);
  std::vector<ToolRun> runs(static_cast<std::size_t>(count));
  std::atomic<int> next = 0;
  const auto work = [&] {
    // `next++` hands each index to one thread only, so each slot of `runs` has a single writer and
    // needs no lock.
    for (int i = next++; i < count; i = next++) {
      runs[static_cast<std::size_t>(i)] =
          RunTool({"analyse", source, std::to_string(first + i), "--seconds", "600"});
    }
  };
  std::vector<std::jthread> workers;
  for (int w = 0; w < std::min(AnalysesAtOnce, count); ++w) workers.emplace_back(work);
  workers.clear();  // joins them

  std::vector<nlohmann::json> figures;
  for (int i = 0; i < count; ++i) {
    const ToolRun& run = runs[static_cast<std::size_t>(i)];
    // The `false` makes bad output a discarded value instead of an exception.
    const auto parsed = nlohmann::json::parse(run.out, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
      ADD_FAILURE() << "analyse " << source << " " << first + i << " gave no figures (exit "
                    << run.exitCode << "): " << run.err;
      figures.emplace_back(nlohmann::json::object());
    } else {
      figures.push_back(parsed);
    }
  }
  return figures;
}

void ExpectDifficultyClimbs(const std::string& source, int first, int last) {
  // The score of each level, null where it is unknown; AnalyseLevels has already failed the
  // test for a level that gave no figures at all.
  std::vector<nlohmann::json> scores;
  std::ostringstream listed;
  for (const nlohmann::json& figures : AnalyseLevels(source, first, last)) {
    scores.push_back(figures.value("Difficulty", nlohmann::json()));
    listed << " " << first + static_cast<int>(scores.size()) - 1 << ": " << scores.back().dump();
    if (!figures.empty() && !scores.back().is_number()) {
      ADD_FAILURE() << "level " << first + static_cast<int>(scores.size()) - 1
                    << " has no known score";
    }
  }
  SCOPED_TRACE(source + " scores" + listed.str());
  for (std::size_t i = 1; i < scores.size(); ++i) {
    // An unknown score is not bridged: of 3, null, 2 neither pair is compared.
    if (!scores[i].is_number() || !scores[i - 1].is_number()) continue;
    const int level = first + static_cast<int>(i);
    EXPECT_GT(scores[i].get<double>(), scores[i - 1].get<double>())
        << "level " << level << " is no harder than level " << level - 1;
  }
}

}  // namespace quorbel
