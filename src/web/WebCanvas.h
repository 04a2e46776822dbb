#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "levels/PlayfieldGeometry.h"

namespace quorbel {

// One 32 x 32 picture as the page decodes it: four bytes a pixel (red, green, blue, alpha),
// rows from the top.
using WebPicture = std::array<std::uint8_t, std::size_t{TileSize} * TileSize * 4>;

// The 640 x 384 back buffer of the page's playfield, in the byte order of a canvas's image
// data, so that presenting it is one copy. Pictures are copied pixel for pixel (the cell
// pictures are opaque); pixels outside the buffer are dropped, as on the desktop.
class WebCanvas {
 public:
  static constexpr std::size_t BytesPerPixel = 4;
  static constexpr std::size_t RowBytes = std::size_t{PlayfieldWidth} * BytesPerPixel;

  WebCanvas();  // black

  void FillAllBlack();
  void Draw(const WebPicture& picture, int x, int y);
  void FillBlack(int x, int y);

  const std::uint8_t* Pixels() const { return pixels_.data(); }
  std::size_t Size() const { return pixels_.size(); }

  // The buffer as the uncompressed Windows bitmap file the desktop game saves for the same
  // picture: 24 bits a pixel, rows from the bottom.
  std::string BmpBytes() const;

 private:
  std::vector<std::uint8_t> pixels_;
};

}  // namespace quorbel
