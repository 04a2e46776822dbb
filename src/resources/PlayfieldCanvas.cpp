#include "resources/PlayfieldCanvas.h"

#include <QBuffer>
#include <algorithm>
#include <cstring>

namespace quorbel {

PlayfieldCanvas::PlayfieldCanvas() : image_(PlayfieldWidth, PlayfieldHeight, QImage::Format_RGB32) {
  FillAllBlack();
}

void PlayfieldCanvas::FillAllBlack() {
  image_.fill(Qt::black);
}

// Rows are copied directly: the pictures are already in the buffer's format when they come
// from LoadCellPictures, and a painter would cost more than the copy itself.
void PlayfieldCanvas::Draw(const QImage& picture, int x, int y) {
  const QImage source =
      picture.format() == image_.format() ? picture : picture.convertToFormat(image_.format());
  const int left = std::max(x, 0);
  const int right = std::min(x + source.width(), PlayfieldWidth);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + source.height(), PlayfieldHeight);
  if (left >= right || top >= bottom) return;
  const auto bytes = static_cast<std::size_t>(right - left) * sizeof(QRgb);
  for (int row = top; row < bottom; ++row) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row - y)) + (left - x);
    auto* to = reinterpret_cast<QRgb*>(image_.scanLine(row)) + left;
    std::memcpy(to, from, bytes);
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
