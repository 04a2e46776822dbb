#include "resources/PlayfieldPixels.h"

#include <algorithm>
#include <cstring>

namespace quorbel {

namespace {

constexpr Pixel Black = 0xff000000;
constexpr std::size_t BitmapHeaderBytes = 14 + 40;  // the file header and BITMAPINFOHEADER

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

// Rows are copied directly: a general drawing routine would cost more than the copy itself.
void DrawPicture(PixelRows buffer, const PictureRows& picture, int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + picture.width, PlayfieldWidth);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + picture.height, PlayfieldHeight);
  if (left >= right || top >= bottom) return;
  const auto width = static_cast<std::size_t>(right - left);
  const auto rows = static_cast<std::size_t>(bottom - top);
  Pixel* to =
      buffer.first + buffer.stride * static_cast<std::size_t>(top) + static_cast<std::size_t>(left);
  const Pixel* from = picture.first + picture.stride * static_cast<std::size_t>(top - y) +
                      static_cast<std::size_t>(left - x);
  const auto copyRows = [&](std::size_t pixels) {
    for (std::size_t row = 0; row < rows; ++row) {
      std::memcpy(to + buffer.stride * row, from + picture.stride * row, pixels * sizeof(Pixel));
    }
  };
  // A whole tile's row is a copy of known size, which the compiler does without a call.
  if (width == TileSize) {
    copyRows(TileSize);
  } else {
    copyRows(width);
  }
}

void DrawPictureGrid(PixelRows buffer, const std::array<PictureRows, PictureCount>& pictures,
                     const std::function<int(int c, int r)>& pictureAt) {
  std::array<int, PlayfieldColumns> row{};  // the picture of each cell of a row
  for (int r = 0; r < PlayfieldRows; ++r) {
    bool any = false;
    for (std::size_t c = 0; c < PlayfieldColumns; ++c) {
      row[c] = pictureAt(static_cast<int>(c), r);
      any = any || row[c] != SkipCell;
    }
    if (!any) continue;
    for (std::size_t y = 0; y < TileSize; ++y) {
      Pixel* to = buffer.first + buffer.stride * (TileSize * static_cast<std::size_t>(r) + y);
      for (const int k : row) {
        if (k != SkipCell) {
          const PictureRows& picture = pictures.at(static_cast<std::size_t>(k));
          std::memcpy(to, picture.first + picture.stride * y, TileSize * sizeof(Pixel));
        }
        to += TileSize;
      }
    }
  }
}

void FillBlackSquare(PixelRows buffer, int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + TileSize, PlayfieldWidth);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + TileSize, PlayfieldHeight);
  if (left >= right) return;
  for (int row = top; row < bottom; ++row) {
    Pixel* line = buffer.first + buffer.stride * static_cast<std::size_t>(row);
    std::fill(line + left, line + right, Black);
  }
}

// Qt writes an opaque picture as 24 bits a pixel with a BITMAPINFOHEADER, rows from the bottom
// in blue, green, red order and padded to four bytes, no palette; the image size counts the
// padded rows.
std::string BitmapFileBytes(const Pixel* first, std::size_t stride, BitmapResolution resolution) {
  constexpr std::uint32_t RowBytes = (PlayfieldWidth * 3 + 3) / 4 * 4;
  constexpr std::uint32_t ImageBytes = RowBytes * PlayfieldHeight;
  std::string out;
  out.reserve(BitmapHeaderBytes + ImageBytes);
  out += "BM";
  PutLittleEndian(out, BitmapHeaderBytes + ImageBytes, 4);
  PutLittleEndian(out, 0, 4);  // reserved
  PutLittleEndian(out, BitmapHeaderBytes, 4);
  PutLittleEndian(out, 40, 4);
  PutLittleEndian(out, PlayfieldWidth, 4);
  PutLittleEndian(out, PlayfieldHeight, 4);
  PutLittleEndian(out, 1, 2);   // planes
  PutLittleEndian(out, 24, 2);  // bits a pixel
  PutLittleEndian(out, 0, 4);   // uncompressed
  PutLittleEndian(out, ImageBytes, 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(resolution.dotsPerMeterX), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(resolution.dotsPerMeterY), 4);
  PutLittleEndian(out, 0, 4);  // colours used
  PutLittleEndian(out, 0, 4);  // colours important
  for (int y = PlayfieldHeight - 1; y >= 0; --y) {
    const Pixel* line = first + stride * static_cast<std::size_t>(y);
    for (int x = 0; x < PlayfieldWidth; ++x) {
      out += static_cast<char>(line[x] & 0xff);
      out += static_cast<char>((line[x] >> 8) & 0xff);
      out += static_cast<char>((line[x] >> 16) & 0xff);
    }
    out.append(RowBytes - PlayfieldWidth * 3, '\0');
  }
  return out;
}

PlayfieldPixels::PlayfieldPixels()
    : pixels_(static_cast<std::size_t>(PlayfieldWidth) * PlayfieldHeight, Black) {}

Pixel PlayfieldPixels::At(int x, int y) const {
  return pixels_.at(static_cast<std::size_t>(y) * PlayfieldWidth + static_cast<std::size_t>(x));
}

std::string PlayfieldPixels::BmpBytes() const {
  return BitmapFileBytes(pixels_.data(), PlayfieldWidth, ScreenlessResolution);
}

}  // namespace quorbel
