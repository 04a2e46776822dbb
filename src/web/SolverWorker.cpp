// The solver's own WebAssembly module for the page's "Lösbar?", run in a Web Worker
// (web/solver-worker.js), so that the page's thread stays free while it searches. It runs the
// searches of the desktop's "Lösbar?" within the same split of one budget and gives the same
// answer; the progress goes to the page with postMessage. Cancelling ends the worker.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "levels/LevelFile.h"
#include "solver/SolverAnswer.h"
#include "texts/Language.h"

namespace {

// clang-format off
EM_JS(void, WorkerReport, (const char* text), {
  postMessage({ progress: UTF8ToString(text) });
});
// clang-format on

// The module may grow to QUORBEL_SOLVER_MEMORY bytes (its link option). The states may take two
// thirds of them at the bytes a state costs in WebAssembly (docs/web.md), the rest is the
// module's own and room for the tables' growth; never more than the desktop's budget.
constexpr std::uint64_t MemoryLimit = QUORBEL_SOLVER_MEMORY;
constexpr std::uint64_t BytesPerState = QUORBEL_SOLVER_BYTES_PER_STATE;

quorbel::SolveBudget PageBudget() {
  quorbel::SolveBudget budget;  // the desktop's 60 seconds and states
  budget.states = std::min(budget.states, MemoryLimit / 3 * 2 / BytesPerState);
  return budget;
}

std::string answer;  // the last answer of quorbel_solver_run

}  // namespace

extern "C" {

// The language of the answer ("de", "en"); a code the catalogue does not hold changes nothing.
EMSCRIPTEN_KEEPALIVE void quorbel_solver_choose_language(const char* code) {
  if (const auto language = quorbel::LanguageOfCode(code)) quorbel::ChooseLanguage(*language);
}

// "Lösbar?" for level `index` (0-based) of the plain level file `data`, which the editor checked
// can be played: {"caption", "text" (the answer), "solved", "tape", "states" (of the first
// search), "seconds", "bytesPerState", "budgetStates"}. For the benchmarks, which compare the
// solver's search alone and of a given size: `states` above 0 replaces the page's budget of
// states, and `searchOnly` runs the first search only.
EMSCRIPTEN_KEEPALIVE const char* quorbel_solver_run(const char* data, int size, int index,
                                                    double states, int searchOnly) {
  const quorbel::LevelFileContents contents =
      quorbel::ReadPlainLevelFile({data, static_cast<std::size_t>(size)});
  const quorbel::LevelEntry level = contents.levels.at(static_cast<std::size_t>(index));
  const int levelNumber = index + 1;
  // The seconds shown go on from one search to the next, as on the desktop.
  const auto start = std::chrono::steady_clock::now();
  const auto report = [&](quorbel::SolveProgress progress) {
    progress.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    WorkerReport(quorbel::SolverProgressText(levelNumber, progress).c_str());
  };
  const quorbel::SolverSearches searches{
      [&](const quorbel::LevelEntry& searched, const quorbel::SolveBudget& rest) {
        return quorbel::SolveLevel(searched, rest, nullptr, report);
      },
      [&](const quorbel::LevelEntry& searched, const quorbel::AnalysisBudget& rest) {
        return quorbel::AnalyseLevel(searched, rest, nullptr, report);
      }};
  quorbel::SolveBudget budget = PageBudget();
  if (states > 0) budget.states = static_cast<std::uint64_t>(states);
  quorbel::SolverFindings findings;
  if (searchOnly != 0) {
    findings.outcome = searches.solve(level, budget);
  } else {
    findings = quorbel::FindSolverFindings(level, budget, searches);
  }
  const quorbel::Message told = quorbel::SolverAnswer(findings, levelNumber);
  const quorbel::SolveOutcome& outcome = findings.outcome;
  answer = nlohmann::json{{"caption", told.Caption},
                          {"text", told.Text},
                          {"solved", outcome.result == quorbel::SolveResult::Solved},
                          {"tape", outcome.tape},
                          {"states", outcome.states},
                          {"seconds", outcome.seconds},
                          {"bytesPerState", outcome.bytesPerState},
                          {"budgetStates", budget.states}}
               .dump();
  return answer.c_str();
}

}  // extern "C"
