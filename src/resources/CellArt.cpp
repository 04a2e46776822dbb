/*
 * Draws the compiled-in pictures into a back buffer by number.
 */
#include "resources/CellArt.h"

namespace quorbel {

namespace {

// Points into `picture` without copying its pixels.
PictureRows RowsOf(const TilePixels& picture) {
  return {picture.data(), TileSize, TileSize, TileSize};
}

}  // namespace

void DrawCellPicture(PixelRows buffer, int picture, int x, int y) {
  // A negative number casts to a huge index, so at() throws.
  DrawPicture(buffer, RowsOf(GameCellArt().ImageList1.at(static_cast<std::size_t>(picture))), x, y);
}

void DrawSideViewPicture(PixelRows buffer, int picture, int x, int y) {
  DrawPicture(buffer, RowsOf(GameCellArt().MoveImageList.at(static_cast<std::size_t>(picture))), x,
              y);
}

}  // namespace quorbel
