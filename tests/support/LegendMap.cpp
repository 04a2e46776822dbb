/*
 * Translates maps between legend characters and the digits a level stores. MapFromRows and
 * MapWithCells start from a map full of the fill and overwrite single cells through Digit and
 * Index, which throw std::invalid_argument on bad input; ShowMap goes the opposite way with the
 * same legend.
 */
#include "support/LegendMap.h"

#include <algorithm>
#include <stdexcept>

namespace quorbel {

namespace {

// The position is the code: 'o' stands at 2 and becomes '2', so reordering these changes every
// map.
constexpr std::string_view Legend = "@:o*#.Ex|";

char Digit(char ch) {
  if (ch >= '0' && ch <= '9') return ch;
  const auto at = Legend.find(ch);
  if (at == std::string_view::npos) throw std::invalid_argument("not a map character");
  return static_cast<char>('0' + at);
}

std::size_t Width(const Rows& rows) {
  std::size_t width = 0;
  for (const auto row : rows) width = std::max(width, row.size());
  return width;
}

// Without the range check, column 20 of row 0 would silently land on column 0 of row 1.
std::size_t Index(int c, int r) {
  if (c < 0 || c >= PlayfieldColumns || r < 0 || r >= PlayfieldRows) {
    throw std::invalid_argument("cell outside the playfield");
  }
  return MapIndex(c, r);
}

}  // namespace

// At the bottom right the longest row counts: two rows, the longer of 3 characters, start at (17,
// 10).
Cell FixtureOrigin(const Rows& rows, MapLayout layout) {
  if (layout.anchor == Anchor::TopLeft) return {0, 0};
  return {PlayfieldColumns - static_cast<int>(Width(rows)),
          PlayfieldRows - static_cast<int>(rows.size())};
}

std::string MapFromRows(const Rows& rows, MapLayout layout) {
  // Checked first, as a fixture too large would get a negative origin at the bottom right.
  if (rows.size() > PlayfieldRows || Width(rows) > PlayfieldColumns) {
    throw std::invalid_argument("map too large");
  }
  std::string map(MapLength, Digit(layout.fill));
  const Cell origin = FixtureOrigin(rows, layout);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      map[Index(origin.c + static_cast<int>(c), origin.r + static_cast<int>(r))] =
          Digit(rows[r][c]);
    }
  }
  return map;
}

std::string MapWithCells(char fill, const std::vector<PlacedCell>& cells) {
  std::string map(MapLength, Digit(fill));
  // Of two entries for one cell the later wins.
  for (const PlacedCell& cell : cells) map[Index(cell.c, cell.r)] = Digit(cell.kind);
  return map;
}

// Needs at least MapLength characters, as the index is not checked; a '9' shows as '?'.
std::string ShowMap(std::string_view digits) {
  std::string text;
  for (std::size_t i = 0; i < MapLength; ++i) {
    const int kind = digits[i] - '0';
    text += kind >= 0 && kind <= 8 ? Legend[static_cast<std::size_t>(kind)] : '?';
    if (i % PlayfieldColumns == PlayfieldColumns - 1) text += '\n';
  }
  return text;
}

std::string Show(const PlayfieldGrid& grid) {
  return ShowMap(MapOfGrid(grid));
}

bool BorderIntact(const PlayfieldGrid& grid) {
  for (int c = -1; c <= PlayfieldColumns; ++c) {
    if (grid(c, -1) != CellWall || grid(c, PlayfieldRows) != CellWall) return false;
  }
  for (int r = -1; r <= PlayfieldRows; ++r) {
    if (grid(-1, r) != CellWall || grid(PlayfieldColumns, r) != CellWall) return false;
  }
  return true;
}

// The counts must lie in 0 to 255, since the casts would turn 256 into 0.
LevelEntry Level(const Rows& rows, const LevelSetup& setup) {
  return {.Map = MapFromRows(rows, setup.layout),
          .Password = setup.password,
          .Fields = static_cast<std::uint8_t>(setup.fields),
          .Charges = static_cast<std::uint8_t>(setup.charges)};
}

}  // namespace quorbel
