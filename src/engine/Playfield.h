#pragma once

#include <array>

#include "levels/CellKind.h"

namespace quorbel {

// The 20 x 12 visible cells inside a ring of walls, 22 x 14 in all. The ring is never drawn
// or walked on; it is there so that every look of the moon rules past an edge meets a wall.
// Visible cell (c, r) is stored at grid position (c + 1, r + 1).
class PlayfieldGrid {
 public:
  static constexpr int Columns = 20;
  static constexpr int Rows = 12;

  // Visible cell (c, r); c may be -1 .. 20 and r -1 .. 12 to reach the border ring.
  CellKind& operator()(int c, int r) { return grid_[c + 1][r + 1]; }
  CellKind operator()(int c, int r) const { return grid_[c + 1][r + 1]; }

  void Fill(CellKind kind) {
    for (auto& column : grid_) column.fill(kind);
  }

  friend bool operator==(const PlayfieldGrid&, const PlayfieldGrid&) = default;

 private:
  std::array<std::array<CellKind, Rows + 2>, Columns + 2> grid_{};
};

}  // namespace quorbel
