#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "levels/CellKinds.h"
#include "levels/PlayfieldGeometry.h"

namespace quorbel {

// The 20 x 12 visible cells inside a ring of walls, 22 x 14 in all. The ring is never drawn
// or walked on; it is there so that every look of the moon rules past an edge meets a wall.
// Visible cell (c, r) is stored at grid position (c + 1, r + 1).
class PlayfieldGrid {
 public:
  // The grid in memory, column after column: cell (c, r) at Index(c, r).
  static constexpr int GridColumns = PlayfieldColumns + 2 * BorderCells;
  static constexpr int GridRows = PlayfieldRows + 2 * BorderCells;
  using Cells = std::array<CellKind, GridColumns * GridRows>;
  static constexpr int Index(int c, int r) {
    return (c + BorderCells) * GridRows + r + BorderCells;
  }

  // Visible cell (c, r); c may be -1 .. 20 and r -1 .. 12 to reach the border ring.
  CellKind& operator()(int c, int r) { return cells_[static_cast<std::size_t>(Index(c, r))]; }
  CellKind operator()(int c, int r) const { return cells_[static_cast<std::size_t>(Index(c, r))]; }
  const Cells& AllCells() const { return cells_; }

  void Fill(CellKind kind) { cells_.fill(kind); }

  friend bool operator==(const PlayfieldGrid&, const PlayfieldGrid&) = default;

 private:
  Cells cells_{};
};

// The visible cells of `grid` as a LevelString: 240 digits, row 0 first.
std::string MapOfGrid(const PlayfieldGrid& grid);

// Writes the first 240 digits of `map` into the visible cells of `grid`, row 0 first; the
// ring stays as it is. The map must be one that FindMapProblem accepts.
void LayMap(std::string_view map, PlayfieldGrid& grid);

}  // namespace quorbel
