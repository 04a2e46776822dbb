/*
 * Checks whether maps can be played and words the reason when they cannot. FindMapProblem returns
 * the first fault as data and DescribeMapProblem turns it into a sentence. CheckPlayable joins the
 * two for one map, and FindUnplayableLevel adds the counts of player and earth for a whole
 * collection.
 */
#include "levels/LevelMap.h"

#include "levels/CellKinds.h"
#include "levels/CodePage.h"
#include "texts/Text.h"

namespace quorbel {

std::optional<MapProblem> FindMapProblem(std::string_view map, MapDigits digits) {
  // For a short map the position carries the length found, which DescribeMapProblem reports as
  // such and not as a place in the map.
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
    return Format(TextId::MapTooShort, {{"length", static_cast<long long>(problem.position)},
                                        {"needed", static_cast<long long>(MapLength)}});
  }
  // Index 45 is reported as row 3, column 6: 45 / 20 + 1 and 45 % 20 + 1.
  const auto row = static_cast<long long>(problem.position / PlayfieldColumns + 1);
  const auto column = static_cast<long long>(problem.position % PlayfieldColumns + 1);
  // Where char is signed, a byte above 127 would be negative; the cast keeps the code within 0 to
  // 255.
  const auto code = static_cast<unsigned char>(problem.character);
  const bool digit = problem.kind == MapProblem::Kind::NotADigit;
  if (!IsPrintableInCodePage(code)) {
    return Format(digit ? TextId::MapCodeNotADigit : TextId::MapCodeNotACellKind,
                  {{"row", row}, {"column", column}, {"code", code}});
  }
  return Format(digit ? TextId::MapCharacterNotADigit : TextId::MapCharacterNotACellKind,
                {{"row", row},
                 {"column", column},
                 {"character", CodePageToUtf8(std::string(1, problem.character))}});
}

// Accepts maps that FindMapProblem refuses: a short one is counted as far as it goes, and
// characters that are no cell kind are skipped.
CellKindCounts CountCellKinds(std::string_view map) {
  CellKindCounts counts{};
  for (std::size_t i = 0; i < MapLength && i < map.size(); ++i) {
    if (IsCellKindDigit(map[i])) ++counts[static_cast<std::size_t>(KindOfDigit(map[i]))];
  }
  return counts;
}

std::string UnplayableMessage(int levelNo, const std::string& reason) {
  return Format(TextId::LevelUnplayable, {{"level", levelNo}, {"reason", reason}});
}

std::optional<std::string> CheckPlayable(int levelNo, std::string_view map) {
  if (const auto problem = FindMapProblem(map)) {
    return UnplayableMessage(levelNo, DescribeMapProblem(*problem));
  }
  return std::nullopt;
}

std::string DescribeCellCounts(const CellKindCounts& counts, CellCountRule rule) {
  std::string problems;
  // A count of 2 gives a sentence under ExactlyOne and none under AtLeastOne; a count of 0 gives
  // one under both.
  const auto expect = [&](int count, TextId sentence) {
    if (count == 1 || (rule == CellCountRule::AtLeastOne && count > 1)) return;
    if (!problems.empty()) problems += ' ';
    problems += Format(sentence, {{"count", count}});
  };
  expect(counts[CellPlayer], TextId::MapPlayerCount);
  expect(counts[CellEarth], TextId::MapEarthCount);
  return problems;
}

std::optional<std::string> FindUnplayableLevel(const LevelCollection& levels) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int levelNo = static_cast<int>(i + 1);
    // The map check comes first, so the counts below are taken only from a map of full length with
    // valid digits. The first level that fails either check ends the search.
    if (auto message = CheckPlayable(levelNo, levels[i].Map)) return message;
    const std::string missing =
        DescribeCellCounts(CountCellKinds(levels[i].Map), CellCountRule::AtLeastOne);
    if (!missing.empty()) return UnplayableMessage(levelNo, missing);
  }
  return std::nullopt;
}

}  // namespace quorbel
