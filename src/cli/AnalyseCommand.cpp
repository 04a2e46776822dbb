/*
 * Turns level analyses into JSON, one line a level. RunAnalyse reads the arguments before the
 * first analysis, so a bad one throws before anything is printed; it then analyses each level and,
 * where a win was found, also looks for what the level needs. AnalysisFigures shapes both results
 * into figures, and AnalysisLine sets the level number before them and the time after them.
 */
#include "cli/AnalyseCommand.h"

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/LevelSource.h"
#include "solver/Analysis.h"

namespace quorbel {

namespace {

// The names of the resources whose search with one fewer answered `result`.
nlohmann::json NamesWith(const LevelNeeds& needs, SolveResult result) {
  // Starts as an array so that an empty list prints as [] and not as null.
  nlohmann::json names = nlohmann::json::array();
  if (needs.oneChargeFewer == result) names.push_back("Charges");
  if (needs.oneFieldFewer == result) names.push_back("Fields");
  return names;
}

// A null keeps an unsettled figure from being read as a count. `number` is evaluated even when it
// is not known, so the caller must have some value to pass.
template <class Number>
nlohmann::json OnlyIf(bool known, Number number) {
  return known ? nlohmann::json(number) : nlohmann::json(nullptr);
}

std::string AnalysisLine(int level, const LevelAnalysis& analysis, const LevelNeeds& needs,
                         double seconds) {
  nlohmann::ordered_json line;
  line["Level"] = level;
  line.update(AnalysisFigures(analysis, needs));
  // To a tenth: 12.34 becomes 123.4, then 123, then 12.3.
  line["Seconds"] = std::round(seconds * 10) / 10;
  return line.dump();
}

}  // namespace

nlohmann::ordered_json AnalysisFigures(const LevelAnalysis& analysis, const LevelNeeds& needs) {
  const bool complete = analysis.complete;
  nlohmann::ordered_json figures;
  figures["Result"] = complete ? "complete" : "unknown";
  figures["States"] = analysis.states;
  figures["Winning"] = OnlyIf(complete, analysis.winning);
  figures["Dead"] = OnlyIf(complete, analysis.dead);
  // Hangs on its own value, not on `complete`, since a win can be known while the analysis is
  // unfinished.
  figures["ShortestKeys"] =
      OnlyIf(analysis.shortestKeys.has_value(), analysis.shortestKeys.value_or(0));
  figures["FirstKeys"] = OnlyIf(complete, analysis.firstKeys);
  figures["FirstChoices"] = OnlyIf(complete, analysis.firstChoices);
  figures["Needs"] = NamesWith(needs, SolveResult::Unsolvable);
  figures["Spare"] = NamesWith(needs, SolveResult::Solved);
  return figures;
}

int RunAnalyse(const AnalyseArguments& arguments, std::ostream& out) {
  const LevelCollection levels = LoadSourceLevels(arguments.source);
  const std::vector<int> numbers = LevelNumbers(arguments.level, static_cast<int>(levels.size()));
  AnalysisBudget budget;
  budget.seconds = PositiveNumber("--seconds", arguments.seconds, 1e6);
  if (!arguments.states.empty()) {
    budget.states = PositiveNumber<std::uint64_t>("--states", arguments.states, MostStates);
  }
  // FindNeeds gets the limits of the analysis anew, so the time printed, which covers both, can
  // exceed --seconds.
  SolveBudget search;
  search.seconds = budget.seconds;
  search.states = budget.states;
  bool allComplete = true;
  for (const int number : numbers) {
    const LevelEntry& level = levels[static_cast<std::size_t>(number - 1)];
    const auto started = std::chrono::steady_clock::now();
    const LevelAnalysis analysis = AnalyseLevel(level, budget);
    // Only a level that can be won can need anything.
    const LevelNeeds needs = analysis.shortestKeys ? FindNeeds(level, search) : LevelNeeds{};
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
    out << AnalysisLine(number, analysis, needs, seconds.count()) << std::endl;
    allComplete = allComplete && analysis.complete;
  }
  return allComplete ? 0 : 1;
}

}  // namespace quorbel
