#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "levels/CellKinds.h"
#include "levels/LevelCollection.h"
#include "levels/PlayfieldGeometry.h"

namespace quorbel {

// Rules for a LevelString: the 240 digits of one map, row 0 first, 20 digits a row
// (levels/PlayfieldGeometry.h).

// Why a map cannot be laid. Only the first 240 characters count; a longer text is usable.
struct MapProblem {
  enum class Kind { TooShort, NotACellKind, NotADigit };
  Kind kind;
  std::size_t position;  // TooShort: the length found; otherwise the 0-based index
  char character;        // the offending character
};

// Which characters a map may hold: the game lays only the digits of cell kinds; the editor
// takes every decimal digit as it stands (a 9 is drawn with picture 9 and stored back
// unchanged).
enum class MapDigits { CellKinds, AnyDigit };

// The first reason the map cannot be laid, or nothing when its first 240 characters are
// all digits that `digits` allows.
std::optional<MapProblem> FindMapProblem(std::string_view map,
                                         MapDigits digits = MapDigits::CellKinds);

// The sentence naming the problem and where it is (row and column for a character).
std::string DescribeMapProblem(const MapProblem& problem);

// How often each cell kind's digit occurs in the first 240 characters of a usable map.
using CellKindCounts = std::array<int, CellKinds.size()>;
CellKindCounts CountCellKinds(std::string_view map);

// The one check that level `levelNo` (1-based) can be played, with its one message: nothing
// when its map is 240 cell digits, else the text LevelUnplayable with why. The game's loader,
// its test runs, NextLevel and the tool show it with the caption ErrorCaption.
std::optional<std::string> CheckPlayable(int levelNo, std::string_view map);
// The same message for another reason than the map, a sentence of the catalogue.
std::string UnplayableMessage(int levelNo, const std::string& reason);

// A map should hold one player's start and one earth. With several the last one counts; with
// none the rules keep the cell of the level before, so a level without an earth could be won
// on an empty cell where the earth of another level was. How strictly the counts are read:
// the tool's `check` wants one of each, a collection that is to be played at least one.
enum class CellCountRule { ExactlyOne, AtLeastOne };
// A German sentence for the player's start and one for the earth, each where its count breaks
// `rule` ("Die Karte hat 0 Erdfelder statt genau einem."), joined by a blank; empty when
// neither does.
std::string DescribeCellCounts(const CellKindCounts& counts, CellCountRule rule);

// The message of CheckPlayable for the first level of a collection that cannot be played, or
// nothing when every level can be. A map without a player's start or an earth cannot be
// played either: the game, the page, the editor's test run and the tool refuse such a
// collection whole, before anything of the level set being played changes.
std::optional<std::string> FindUnplayableLevel(const LevelCollection& levels);

}  // namespace quorbel
