#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/LevelCollection.h"
#include "levels/PlayfieldGrid.h"

namespace quorbel {

// The one way the tests write a map: rows of text in a legend. '@' player, ':' stardust,
// 'o' moon, '*' sun, '#' wall, '.' free cell, 'E' earth, 'x' charge, '|' energy field; digits
// stand for themselves. Rows shorter than 20 and missing rows are filled up, so a fixture of a
// few cells can sit in the top-left or the bottom-right corner of the playfield.
enum class Anchor { TopLeft, BottomRight };
struct MapLayout {
  Anchor anchor = Anchor::TopLeft;
  char fill = '#';
};
using Rows = std::vector<std::string_view>;

// The 240 digits of the map.
std::string MapFromRows(const Rows& rows, MapLayout layout = {});
// The visible cell where the fixture's first character lies.
struct Cell {
  int c, r;
  friend bool operator==(const Cell&, const Cell&) = default;
};
Cell FixtureOrigin(const Rows& rows, MapLayout layout = {});

// A map of `fill` with single cells set, each a legend character at its cell.
struct PlacedCell {
  int c, r;
  char kind;
};
std::string MapWithCells(char fill, const std::vector<PlacedCell>& cells);
// A map of free cells with the player at (pc, pr), the earth at (ec, er), then `extra` cells.
inline std::string OpenMap(int pc, int pr, int ec, int er,
                           const std::vector<PlacedCell>& extra = {}) {
  std::vector<PlacedCell> cells{{pc, pr, '@'}, {ec, er, 'E'}};
  cells.insert(cells.end(), extra.begin(), extra.end());
  return MapWithCells('.', cells);
}
// A well-formed map: player at (2, 1), earth at (17, 10), a sun and a moon, else `filler`.
inline std::string SampleMap(char filler = ':') {
  return MapWithCells(filler, {{2, 1, '@'}, {17, 10, 'E'}, {5, 5, '*'}, {5, 4, 'o'}});
}

// Twelve lines of legend characters, for readable comparisons.
std::string ShowMap(std::string_view digits);
std::string Show(const PlayfieldGrid& grid);
inline std::string Expected(const Rows& rows, MapLayout layout = {}) {
  return ShowMap(MapFromRows(rows, layout));
}
bool BorderIntact(const PlayfieldGrid& grid);

// What a level holds besides its map.
struct LevelSetup {
  int charges = 0;
  int fields = 0;
  std::string password = "Abc";
  MapLayout layout = {};
};
LevelEntry Level(const Rows& rows, const LevelSetup& setup = {});

}  // namespace quorbel
