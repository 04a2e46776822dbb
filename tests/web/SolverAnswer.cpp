// The desktop editor's "Lösbar?" for one level, for the page's tests: reads a plain level file
// from the standard input and searches level LEVEL (from 1) as the desktop's editor window does,
// within its budget, and prints {"text": the answer, "tape": the way found or ""}.
//
//   solver-answer LEVEL < FILE
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "levels/LevelFile.h"
#include "solver/SolverAnswer.h"

using namespace quorbel;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: solver-answer LEVEL < FILE\n";
    return 2;
  }
  const int number = std::stoi(argv[1]);
  const std::string bytes{std::istreambuf_iterator<char>(std::cin), {}};
  const LevelEntry level =
      ReadPlainLevelFile(bytes).levels.at(static_cast<std::size_t>(number - 1));
  const SolverSearches searches{[](const LevelEntry& searched, const SolveBudget& rest) {
                                  return SolveLevel(searched, rest);
                                },
                                [](const LevelEntry& searched, const AnalysisBudget& rest) {
                                  return AnalyseLevel(searched, rest);
                                }};
  const SolverFindings findings = FindSolverFindings(level, SolveBudget{}, searches);
  std::cout << nlohmann::json{{"text", SolverAnswer(findings, number).Text},
                              {"tape", findings.outcome.tape}}
                   .dump()
            << "\n";
  return 0;
}
