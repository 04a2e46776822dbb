#pragma once

#include <cstddef>

namespace quorbel {

// The size of a playfield: 20 x 12 visible cells of 32 x 32 pixels. A grid holds them inside
// a border ring of one wall cell on every side; a LevelString holds them as 240 digits, row 0
// first. The grids, the maps, the back buffers and the paint boxes all take their size from
// here.
inline constexpr int PlayfieldColumns = 20;
inline constexpr int PlayfieldRows = 12;
inline constexpr int BorderCells = 1;
inline constexpr int TileSize = 32;

inline constexpr int PlayfieldWidth = PlayfieldColumns * TileSize;          // 640 pixels
inline constexpr int PlayfieldHeight = PlayfieldRows * TileSize;            // 384 pixels
inline constexpr std::size_t MapLength = PlayfieldColumns * PlayfieldRows;  // 240 digits

// The position in a LevelString of the digit of visible cell (c, r).
constexpr std::size_t MapIndex(int c, int r) {
  return static_cast<std::size_t>(PlayfieldColumns * r + c);
}

}  // namespace quorbel
