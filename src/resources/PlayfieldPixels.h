#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levels/CellKinds.h"
#include "levels/PlayfieldGeometry.h"

namespace quorbel {

// A pixel of a back buffer or of a picture: 0xffRRGGBB, always opaque. It is the layout of
// Qt's QImage::Format_RGB32, so a window shows a buffer's pixels as they are.
using Pixel = std::uint32_t;

// The pixels of a 640 x 384 back buffer: its rows from the top, each `stride` pixels after the
// one before.
struct PixelRows {
  Pixel* first;
  std::size_t stride;
};

// A picture to copy into a back buffer: `height` rows of `width` pixels from the top, each
// `stride` pixels after the one before.
struct PictureRows {
  const Pixel* first;
  std::size_t stride;
  int width;
  int height;
};

// The drawing of a back buffer, the same for every buffer whoever holds its pixels. Pictures
// are copied pixel for pixel (never smoothed); pixels that fall outside the buffer are dropped.

// Copies `picture` with its top-left corner at (x, y).
void DrawPicture(PixelRows buffer, const PictureRows& picture, int x, int y);
// Copies picture pictureAt(c, r) of the 32 x 32 `pictures` of the image list into every visible
// cell at once, pixel row by pixel row in the buffer's own order; the result is that of DrawPicture
// for each cell. A cell for which pictureAt gives SkipCell keeps what it shows.
inline constexpr int SkipCell = -1;
void DrawPictureGrid(PixelRows buffer, const std::array<PictureRows, PictureCount>& pictures,
                     const std::function<int(int c, int r)>& pictureAt);
// Fills the 32 x 32 square with its top-left corner at (x, y) black.
void FillBlackSquare(PixelRows buffer, int x, int y);

// How many pixels a bitmap file says it has in a metre, across and down.
struct BitmapResolution {
  int dotsPerMeterX;
  int dotsPerMeterY;
};
// 100 dpi: what Qt states for a picture made where there is no screen, and so what
// `quorbel-levels render` has always written.
inline constexpr BitmapResolution ScreenlessResolution{3937, 3937};

// The 640 x 384 pixels from `first` (rows `stride` pixels apart) as an uncompressed 24-bit
// Windows bitmap file, byte for byte as Qt's BMP writer writes an opaque picture.
std::string BitmapFileBytes(const Pixel* first, std::size_t stride, BitmapResolution resolution);

// A back buffer that holds its own pixels, with no window toolkit: the one a program without
// windows draws a playfield into. Black at first.
class PlayfieldPixels {
 public:
  PlayfieldPixels();

  PixelRows Rows() { return {pixels_.data(), PlayfieldWidth}; }
  Pixel At(int x, int y) const;
  // The buffer as a bitmap file at the ScreenlessResolution.
  std::string BmpBytes() const;

 private:
  std::vector<Pixel> pixels_;
};

}  // namespace quorbel
