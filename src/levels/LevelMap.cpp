#include "levels/LevelMap.h"

#include "levels/CellKinds.h"
#include "levels/CodePage.h"

namespace quorbel {

std::optional<MapProblem> FindMapProblem(std::string_view map, MapDigits digits) {
  if (map.size() < MapLength) return MapProblem{MapProblem::Kind::TooShort, map.size(), 0};
  const bool anyDigit = digits == MapDigits::AnyDigit;
  for (std::size_t i = 0; i < MapLength; ++i) {
    if (anyDigit ? map[i] < '0' || map[i] > '9' : !IsCellKindDigit(map[i])) {
      const auto kind = anyDigit ? MapProblem::Kind::NotADigit : MapProblem::Kind::NotACellKind;
      return MapProblem{kind, i, map[i]};
    }
  }
  return std::nullopt;
}

std::string DescribeMapProblem(const MapProblem& problem) {
  if (problem.kind == MapProblem::Kind::TooShort) {
    return "Die Karte hat " + std::to_string(problem.position) + " statt " +
           std::to_string(MapLength) + " Zeichen.";
  }
  const auto row = problem.position / PlayfieldColumns + 1;
  const auto column = problem.position % PlayfieldColumns + 1;
  const auto code = static_cast<unsigned char>(problem.character);
  const std::string shown = IsPrintableInCodePage(code)
                                ? "\"" + CodePageToUtf8(std::string(1, problem.character)) + "\""
                                : "mit dem Code " + std::to_string(code);
  return "Die Karte enthält in Zeile " + std::to_string(row) + ", Spalte " +
         std::to_string(column) + " das Zeichen " + shown +
         (problem.kind == MapProblem::Kind::NotADigit ? ", das keine Ziffer ist."
                                                      : ", das keine Feldart ist.");
}

CellKindCounts CountCellKinds(std::string_view map) {
  CellKindCounts counts{};
  for (std::size_t i = 0; i < MapLength && i < map.size(); ++i) {
    if (IsCellKindDigit(map[i])) ++counts[static_cast<std::size_t>(KindOfDigit(map[i]))];
  }
  return counts;
}

std::string UnplayableMessage(int levelNo, const std::string& reason) {
  return "Level " + std::to_string(levelNo) + " kann nicht gespielt werden. " + reason;
}

std::optional<std::string> CheckPlayable(int levelNo, std::string_view map) {
  if (const auto problem = FindMapProblem(map)) {
    return UnplayableMessage(levelNo, DescribeMapProblem(*problem));
  }
  return std::nullopt;
}

std::string DescribeCellCounts(const std::array<int, 9>& counts, CellCountRule rule) {
  std::string problems;
  const auto expect = [&](int count, const char* what) {
    if (count == 1 || (rule == CellCountRule::AtLeastOne && count > 1)) return;
    if (!problems.empty()) problems += ' ';
    problems += "Die Karte hat " + std::to_string(count) + " " + what + " statt genau einem.";
  };
  expect(counts[CellPlayer], "Spielerfelder");
  expect(counts[CellEarth], "Erdfelder");
  return problems;
}

std::optional<std::string> FindUnplayableLevel(const LevelCollection& levels) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int levelNo = static_cast<int>(i + 1);
    if (auto message = CheckPlayable(levelNo, levels[i].Map)) return message;
    const std::string missing =
        DescribeCellCounts(CountCellKinds(levels[i].Map), CellCountRule::AtLeastOne);
    if (!missing.empty()) return UnplayableMessage(levelNo, missing);
  }
  return std::nullopt;
}

}  // namespace quorbel
