#pragma once

#include <QImage>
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
  // Fills the 32 x 32 square with its top-left corner at (x, y) black.
  void FillBlack(int x, int y);

  const QImage& Image() const { return image_; }
  // The buffer as an uncompressed Windows bitmap file.
  std::string BmpBytes() const;

 private:
  QImage image_;
};

}  // namespace quorbel
