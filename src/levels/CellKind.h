#pragma once

#include <cstdint>

namespace quorbel {

// The kinds of a playfield cell. Each number is also the index of the cell's picture in the
// image list and the digit that stands for the cell in a LevelString.
enum CellKind : std::int32_t {
  CellPlayer = 0,
  CellStardust = 1,
  CellMoon = 2,
  CellSun = 3,
  CellWall = 4,
  CellEmpty = 5,
  CellEarth = 6,
  CellCharge = 7,
  CellEnergyField = 8,
};

// Picture 9 of the image list: the player with half-closed eyes, drawn when an attempt is lost.
// No cell ever holds it.
inline constexpr int PictureHitPlayer = 9;

// Pictures of the side-view list, drawn after the Right and Left keys.
inline constexpr int SideViewRight = 0;
inline constexpr int SideViewLeft = 1;

}  // namespace quorbel
