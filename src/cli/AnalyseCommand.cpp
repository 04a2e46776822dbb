/*
 * Measures levels and prints one JSON line for each. RunAnalyse loads the source, picks the levels
 * and hands each to MeasureLevel, which runs the analysis, the search for needs and the naive
 * player; AnalysisFigures turns their results into the figures. The registration at namespace
 * scope offers the command to the tool, and SetUpAnalyse ties the parser's options to the strings
 * that RunAnalyse later reads.
 */
#include "cli/AnalyseCommand.h"

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "cli/CliTexts.h"
#include "cli/LevelSource.h"
#include "cli/ToolCommand.h"
#include "solver/Analysis.h"
#include "solver/Difficulty.h"
#include "solver/NaivePlayer.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

// The names of the resources whose search with one fewer answered `result`.
nlohmann::json NamesWith(const LevelNeeds& needs, SolveResult result) {
  // Starts as an array, since a default json value is null: no match must give [], which differs
  // from the null of an unfinished analysis.
  nlohmann::json names = nlohmann::json::array();
  if (needs.oneChargeFewer == result) names.push_back("Charges");
  if (needs.oneFieldFewer == result) names.push_back("Fields");
  return names;
}

// `number` is evaluated even when it is not known, so callers with an optional pass value_or(0);
// that 0 is never printed.
template <class Number>
nlohmann::json OnlyIf(bool known, Number number) {
  return known ? nlohmann::json(number) : nlohmann::json(nullptr);
}

// The budget options write into fields of the command, so it lives on the heap, where they keep
// their address when the pointer is returned.
std::unique_ptr<ToolCommand> SetUpAnalyse(CLI::App& parser) {
  auto command = std::make_unique<ArgumentsCommand<AnalyseArguments, RunAnalyse>>();
  AddSourceArgument(parser, command->arguments.source);
  AddLevelOrAllArgument(parser, command->arguments.level);
  command->arguments.budget.AddTo(parser, Text(TextId::CliAnalyseSecondsHelp),
                                  Text(TextId::CliAnalyseStatesHelp));
  return command;
}

const ToolCommandRegistration AnalyseEntry(
    {"analyse", 80,
     [] {
       return Format(TextId::CliAnalyseHelp, {{"runs", NaivePlay::Runs}, {"keys", LongestKeys}});
     },
     SetUpAnalyse});

}  // namespace

nlohmann::ordered_json AnalysisFigures(const LevelAnalysis& analysis, const LevelNeeds& needs,
                                       const NaivePlay& naive) {
  const bool complete = analysis.complete;
  nlohmann::ordered_json figures;
  figures["Result"] = complete ? "complete" : "unknown";
  figures["States"] = analysis.states;
  figures["Winning"] = OnlyIf(complete, analysis.winning);
  figures["Dead"] = OnlyIf(complete, analysis.dead);
  // Hangs on the win, not on `complete`: a line whose result is "unknown" can still carry this
  // number.
  figures["ShortestKeys"] =
      OnlyIf(analysis.shortestKeys.has_value(), analysis.shortestKeys.value_or(0));
  figures["FirstKeys"] = OnlyIf(complete, analysis.firstKeys);
  figures["FirstChoices"] = OnlyIf(complete, analysis.firstChoices);
  // An analysis that did not complete knows neither lists: empty would read as "needs nothing".
  figures["Needs"] = complete ? NamesWith(needs, SolveResult::Unsolvable) : nullptr;
  figures["Spare"] = complete ? NamesWith(needs, SolveResult::Solved) : nullptr;
  figures["NaiveWins"] = naive.wins;
  figures["NaiveStuck"] = naive.stuck;
  const std::optional<double> difficulty = Difficulty(analysis, naive);
  // Two places: 0.4567 becomes 45.67, rounds to 46 and gives 0.46.
  figures["Difficulty"] =
      OnlyIf(difficulty.has_value(), std::round(difficulty.value_or(0) * 100) / 100);
  return figures;
}

nlohmann::ordered_json MeasureLevel(const LevelEntry& level, const SolveBudget& budget) {
  // The analysis, the search for needs and the naive player are each handed the whole budget, so a
  // level may take longer than its seconds.
  const LevelAnalysis analysis = AnalyseLevel(level, budget);
  // Only a level that can be won can need anything, and only a complete analysis tells.
  const LevelNeeds needs =
      analysis.complete && analysis.shortestKeys ? FindNeeds(level, budget) : LevelNeeds{};
  return AnalysisFigures(analysis, needs, PlayNaively(level, budget));
}

int RunAnalyse(const AnalyseArguments& arguments, std::ostream& out) {
  const LevelCollection levels = LoadSourceLevels(arguments.source);
  const std::vector<int> numbers = LevelNumbers(arguments.level, static_cast<int>(levels.size()));
  SolveBudget budget;
  // Read before the loop, so that a bad budget throws before a line is printed.
  arguments.budget.ReadInto(budget);
  bool allComplete = true;
  for (const int number : numbers) {
    // Level numbers count from 1, the collection from 0.
    const LevelEntry& level = levels[static_cast<std::size_t>(number - 1)];
    const auto started = std::chrono::steady_clock::now();
    nlohmann::ordered_json line;
    line["Level"] = number;
    // ordered_json keeps the order of insertion, so the figures land between "Level" and
    // "Seconds".
    line.update(MeasureLevel(level, budget));
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
    line["Seconds"] = std::round(seconds.count() * 10) / 10;
    // endl flushes, so each line can be read while the next level is still being measured.
    out << line.dump() << std::endl;
    // An incomplete level does not stop the loop; it only turns the exit code to 1.
    allComplete = allComplete && line["Result"] == "complete";
  }
  return allComplete ? 0 : 1;
}

}  // namespace quorbel
