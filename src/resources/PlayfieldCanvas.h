#pragma once

#include <QImage>
#include <array>
#include <functional>
#include <string>

#include "levels/PlayfieldGeometry.h"

namespace quorbel {

// The 640 x 384 back buffer of a playfield: every change of a cell is drawn here first and
// then copied to the screen whole. Pictures are copied pixel for pixel (opaque, never
// smoothed); pixels that fall outside the buffer are dropped.
class PlayfieldCanvas {
 public:
  PlayfieldCanvas();  // black

  void FillAllBlack();
  // Copies `picture` with its top-left corner at (x, y).
  void Draw(const QImage& picture, int x, int y);
  // Copies picture pictureAt(c, r) of the ten 32 x 32 `pictures` into every visible cell at
  // once, pixel row by pixel row in the buffer's own order; the result is that of Draw for
  // each cell.
  void DrawCells(const std::array<QImage, 10>& pictures,
                 const std::function<int(int c, int r)>& pictureAt);
  // Fills the 32 x 32 square with its top-left corner at (x, y) black.
  void FillBlack(int x, int y);

  const QImage& Image() const { return image_; }
  // The buffer as an uncompressed Windows bitmap file.
  std::string BmpBytes() const;

 private:
  QImage image_;
};

}  // namespace quorbel
