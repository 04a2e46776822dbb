#include "resources/PlayfieldCanvas.h"

#include <QBuffer>
#include <algorithm>
#include <array>
#include <cstring>

namespace quorbel {

PlayfieldCanvas::PlayfieldCanvas() : image_(PlayfieldWidth, PlayfieldHeight, QImage::Format_RGB32) {
  FillAllBlack();
}

void PlayfieldCanvas::FillAllBlack() {
  image_.fill(Qt::black);
}

// Rows are copied directly: the pictures are already in the buffer's format when they come
// from LoadCellPictures, and a painter would cost more than the copy itself. The buffer's
// pixels are fetched once: each scanLine() of a writable image checks whether it is shared.
void PlayfieldCanvas::Draw(const QImage& picture, int x, int y) {
  QImage converted;
  const QImage* source = &picture;
  if (picture.format() != image_.format()) {
    converted = picture.convertToFormat(image_.format());
    source = &converted;
  }
  const int left = std::max(x, 0);
  const int right = std::min(x + source->width(), PlayfieldWidth);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + source->height(), PlayfieldHeight);
  if (left >= right || top >= bottom) return;
  const auto bytes = static_cast<std::size_t>(right - left) * sizeof(QRgb);
  const auto toStride = static_cast<std::size_t>(image_.bytesPerLine());
  const auto fromStride = static_cast<std::size_t>(source->bytesPerLine());
  uchar* to = image_.bits() + toStride * static_cast<std::size_t>(top) +
              sizeof(QRgb) * static_cast<std::size_t>(left);
  const uchar* from = source->constBits() + fromStride * static_cast<std::size_t>(top - y) +
                      sizeof(QRgb) * static_cast<std::size_t>(left - x);
  const auto copyRows = [&](std::size_t width) {
    for (int row = top; row < bottom; ++row, to += toStride, from += fromStride) {
      std::memcpy(to, from, width);
    }
  };
  // A whole tile's row is a copy of known size, which the compiler does without a call.
  if (bytes == TileSize * sizeof(QRgb)) {
    copyRows(TileSize * sizeof(QRgb));
  } else {
    copyRows(bytes);
  }
}

void PlayfieldCanvas::DrawCells(const std::array<QImage, 10>& pictures,
                                const std::function<int(int c, int r)>& pictureAt) {
  constexpr std::size_t RowBytes = TileSize * sizeof(QRgb);
  // Each picture's first row and row length, in the buffer's format.
  std::array<QImage, 10> inFormat;
  std::array<const uchar*, 10> bits{};
  std::array<std::size_t, 10> strides{};
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    inFormat[k] = pictures[k].format() == image_.format()
                      ? pictures[k]
                      : pictures[k].convertToFormat(image_.format());
    bits[k] = inFormat[k].constBits();
    strides[k] = static_cast<std::size_t>(inFormat[k].bytesPerLine());
  }
  const auto stride = static_cast<std::size_t>(image_.bytesPerLine());
  uchar* pixels = image_.bits();
  std::array<std::size_t, PlayfieldColumns> row{};  // the picture of each cell of a row
  for (int r = 0; r < PlayfieldRows; ++r) {
    for (std::size_t c = 0; c < PlayfieldColumns; ++c) {
      row[c] = static_cast<std::size_t>(pictureAt(static_cast<int>(c), r));
    }
    for (std::size_t y = 0; y < TileSize; ++y) {
      uchar* to = pixels + stride * (TileSize * static_cast<std::size_t>(r) + y);
      for (std::size_t k : row) {
        std::memcpy(to, bits[k] + strides[k] * y, RowBytes);
        to += RowBytes;
      }
    }
  }
}

void PlayfieldCanvas::FillBlack(int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + TileSize, PlayfieldWidth);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + TileSize, PlayfieldHeight);
  for (int row = top; row < bottom; ++row) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
    std::fill(line + left, line + std::max(left, right), qRgb(0, 0, 0));
  }
}

std::string PlayfieldCanvas::BmpBytes() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image_.save(&buffer, "BMP");
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace quorbel
