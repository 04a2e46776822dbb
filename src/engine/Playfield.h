#pragma once

#include <array>
#include <string>
#include <string_view>

#include "levels/CellKind.h"
#include "levels/PlayfieldGeometry.h"

namespace quorbel {

// The 20 x 12 visible cells inside a ring of walls, 22 x 14 in all. The ring is never drawn
// or walked on; it is there so that every look of the moon rules past an edge meets a wall.
// Visible cell (c, r) is stored at grid position (c + 1, r + 1).
class PlayfieldGrid {
 public:
  // Visible cell (c, r); c may be -1 .. 20 and r -1 .. 12 to reach the border ring.
  CellKind& operator()(int c, int r) { return grid_[c + BorderCells][r + BorderCells]; }
  CellKind operator()(int c, int r) const { return grid_[c + BorderCells][r + BorderCells]; }

  void Fill(CellKind kind) {
    for (auto& column : grid_) column.fill(kind);
  }

  friend bool operator==(const PlayfieldGrid&, const PlayfieldGrid&) = default;

 private:
  std::array<std::array<CellKind, PlayfieldRows + 2 * BorderCells>,
             PlayfieldColumns + 2 * BorderCells>
      grid_{};
};

// The visible cells of `grid` as a LevelString: 240 digits, row 0 first.
std::string MapOfGrid(const PlayfieldGrid& grid);

// Writes the first 240 digits of `map` into the visible cells of `grid`, row 0 first; the
// ring stays as it is. The map must be one that FindMapProblem accepts.
void LayMap(std::string_view map, PlayfieldGrid& grid);

}  // namespace quorbel
