#pragma once

#include <QImage>
#include <array>
#include <functional>
#include <string>

#include "resources/PlayfieldPixels.h"

namespace quorbel {

// The 640 x 384 back buffer of a window's playfield: every change of a cell is drawn here
// first and then copied to the screen whole. Its pixels are a QImage, so that the window
// shows them as they are; it draws with the functions of PlayfieldPixels.h, as a back buffer
// without windows does.
class PlayfieldCanvas {
 public:
  PlayfieldCanvas();  // black

  void FillAllBlack();
  // Copies `picture` with its top-left corner at (x, y).
  void Draw(const QImage& picture, int x, int y);
  // Copies picture pictureAt(c, r) of the 32 x 32 `pictures` of the image list into every visible
  // cell at once; the result is that of Draw for each cell.
  void DrawCells(const std::array<QImage, PictureCount>& pictures,
                 const std::function<int(int c, int r)>& pictureAt);
  // Fills the 32 x 32 square with its top-left corner at (x, y) black.
  void FillBlack(int x, int y);
  // Exchanges the pixels of two canvases; each Image() stays the same object.
  void Swap(PlayfieldCanvas& other) { image_.swap(other.image_); }

  // The pixels, for the drawing functions of PlayfieldPixels.h and CellArt.h.
  PixelRows Rows();
  const QImage& Image() const { return image_; }
  // The buffer as an uncompressed Windows bitmap file, stating the resolution Qt gave it.
  std::string BmpBytes() const;

 private:
  QImage image_;
};

}  // namespace quorbel
