/*
 * Keeps the playfield picture as one block of bytes and turns it into a bitmap file on request.
 * The constructor sizes the block once and blackens it; later squares are copied in or blackened,
 * each cut to the buffer's edges before a byte is touched. The bitmap is built from the same bytes
 * and leaves them unchanged.
 */
#include "web/WebCanvas.h"

#include <algorithm>
#include <cstring>

namespace quorbel {

namespace {

constexpr std::uint8_t Opaque = 255;

// Low byte first, as the bitmap format stores its numbers: the file size 737334 (0xB4036) goes out
// as 36 40 0B 00. `bytes` must not exceed 4, since shifting a 32-bit value by 32 is undefined.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
  }
}

}  // namespace

WebCanvas::WebCanvas() : pixels_(RowBytes * PlayfieldHeight) {
  FillAllBlack();
}

void WebCanvas::FillAllBlack() {
  for (std::size_t i = 0; i < pixels_.size(); i += BytesPerPixel) {
    pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 0;
    // The vector starts as zeros, which a canvas shows as transparent, so black needs its alpha
    // set.
    pixels_[i + 3] = Opaque;
  }
}

void WebCanvas::Draw(const WebPicture& picture, int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + TileSize, PlayfieldWidth);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + TileSize, PlayfieldHeight);
  // A square wholly outside must stop here: at x = 650 the width would be 640 - 650, which the
  // cast below would turn into a huge byte count.
  if (left >= right || top >= bottom) return;
  const auto bytes = static_cast<std::size_t>(right - left) * BytesPerPixel;
  for (int row = top; row < bottom; ++row) {
    // Skips what was cut off: at x = -8 each row starts at the picture's column 8 and takes 24
    // pixels.
    const auto from =
        (static_cast<std::size_t>(row - y) * TileSize + static_cast<std::size_t>(left - x)) *
        BytesPerPixel;
    const auto to =
        static_cast<std::size_t>(row) * RowBytes + static_cast<std::size_t>(left) * BytesPerPixel;
    std::memcpy(pixels_.data() + to, picture.data() + from, bytes);
  }
}

void WebCanvas::FillBlack(int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + TileSize, PlayfieldWidth);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + TileSize, PlayfieldHeight);
  // Crossed edges simply leave these loops nothing to do, so no early return is needed.
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) {
      const auto at = static_cast<std::size_t>(row) * RowBytes +
                      static_cast<std::size_t>(column) * BytesPerPixel;
      pixels_[at] = pixels_[at + 1] = pixels_[at + 2] = 0;
      pixels_[at + 3] = Opaque;
    }
  }
}

std::string WebCanvas::BmpBytes() const {
  constexpr std::uint32_t FileHeaderSize = 14;
  constexpr std::uint32_t InfoHeaderSize = 40;
  constexpr std::uint32_t BmpRowBytes = PlayfieldWidth * 3;  // a multiple of 4: no padding
  constexpr std::uint32_t ImageSize = BmpRowBytes * PlayfieldHeight;
  std::string out;
  out.reserve(FileHeaderSize + InfoHeaderSize + ImageSize);
  out += "BM";
  PutLittleEndian(out, FileHeaderSize + InfoHeaderSize + ImageSize, 4);
  PutLittleEndian(out, 0, 4);  // reserved
  PutLittleEndian(out, FileHeaderSize + InfoHeaderSize, 4);
  PutLittleEndian(out, InfoHeaderSize, 4);
  PutLittleEndian(out, PlayfieldWidth, 4);
  PutLittleEndian(out, PlayfieldHeight, 4);  // positive: the bottom row comes first
  PutLittleEndian(out, 1, 2);                // planes
  PutLittleEndian(out, 24, 2);               // bits a pixel
  PutLittleEndian(out, 0, 4);                // no compression
  PutLittleEndian(out, ImageSize, 4);
  PutLittleEndian(out, PictureDotsPerMetre, 4);
  PutLittleEndian(out, PictureDotsPerMetre, 4);
  PutLittleEndian(out, 0, 4);  // colours used
  PutLittleEndian(out, 0, 4);  // important colours
  for (int row = PlayfieldHeight - 1; row >= 0; --row) {
    const std::uint8_t* pixel = pixels_.data() + static_cast<std::size_t>(row) * RowBytes;
    for (int column = 0; column < PlayfieldWidth; ++column, pixel += BytesPerPixel) {
      // Bitmap pixels run blue, green, red; alpha is dropped.
      out.push_back(static_cast<char>(pixel[2]));
      out.push_back(static_cast<char>(pixel[1]));
      out.push_back(static_cast<char>(pixel[0]));
    }
  }
  return out;
}

}  // namespace quorbel
