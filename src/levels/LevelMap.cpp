#include "levels/LevelMap.h"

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

std::optional<std::string> FindUnplayableLevel(const LevelCollection& levels) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (auto message = CheckPlayable(static_cast<int>(i + 1), levels[i].Map)) return message;
  }
  return std::nullopt;
}

}  // namespace quorbel
