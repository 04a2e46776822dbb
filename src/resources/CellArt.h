#pragma once

#include <array>

#include "levels/PlayfieldGeometry.h"
#include "resources/PlayfieldPixels.h"

namespace quorbel {

// A 32 x 32 picture's pixels, row by row from the top.
using TilePixels = std::array<Pixel, TileSize * TileSize>;

// The game's pictures, compiled into the program as pixels (scripts/embed-pictures decodes
// resources/pictures/ when it is built), so that drawing them needs no image library.
// ImageList1 holds the picture of each cell kind (index = cell kind) and the hit player's
// (PictureHitPlayer), MoveImageList the player seen from the side (0 facing right, 1 facing left).
struct CellArt {
  std::array<TilePixels, PictureCount> ImageList1;
  std::array<TilePixels, 2> MoveImageList;
};

const CellArt& GameCellArt();

// The drawing the engine's hosts ask of a back buffer, with the game's pictures: the game
// window and `quorbel-levels render` draw through these. Both throw std::out_of_range for a
// picture number the game has not.
//
// Picture `picture` of ImageList1 with its top-left corner at (x, y).
void DrawCellPicture(PixelRows buffer, int picture, int x, int y);
// Picture `picture` of MoveImageList with its top-left corner at (x, y).
void DrawSideViewPicture(PixelRows buffer, int picture, int x, int y);

}  // namespace quorbel
