#include "resources/PlayfieldCanvas.h"

namespace quorbel {

namespace {

// The picture in the buffer's format: pictures from LoadCellPictures already are.
QImage InBufferFormat(const QImage& picture) {
  return picture.format() == QImage::Format_RGB32 ? picture
                                                  : picture.convertToFormat(QImage::Format_RGB32);
}

PictureRows RowsOf(const QImage& picture) {
  return {reinterpret_cast<const Pixel*>(picture.constBits()),
          static_cast<std::size_t>(picture.bytesPerLine()) / sizeof(Pixel), picture.width(),
          picture.height()};
}

}  // namespace

// Saved pictures state one resolution on every screen: Qt would take the screen's, so the same
// playfield would give other bytes on another screen than in the tool and the browser edition.
PlayfieldCanvas::PlayfieldCanvas() : image_(PlayfieldWidth, PlayfieldHeight, QImage::Format_RGB32) {
  image_.setDotsPerMeterX(ScreenlessResolution.dotsPerMeterX);
  image_.setDotsPerMeterY(ScreenlessResolution.dotsPerMeterY);
  FillAllBlack();
}

void PlayfieldCanvas::FillAllBlack() {
  image_.fill(Qt::black);
}

// bits() gives the image's pixels once, unshared: a copy of Image() keeps what it showed.
PixelRows PlayfieldCanvas::Rows() {
  return {reinterpret_cast<Pixel*>(image_.bits()),
          static_cast<std::size_t>(image_.bytesPerLine()) / sizeof(Pixel)};
}

void PlayfieldCanvas::Draw(const QImage& picture, int x, int y) {
  const QImage source = InBufferFormat(picture);
  DrawPicture(Rows(), RowsOf(source), x, y);
}

void PlayfieldCanvas::DrawCells(const std::array<QImage, PictureCount>& pictures,
                                const std::function<int(int c, int r)>& pictureAt) {
  std::array<QImage, PictureCount> inFormat;
  std::array<PictureRows, PictureCount> rows{};
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    inFormat[k] = InBufferFormat(pictures[k]);
    rows[k] = RowsOf(inFormat[k]);
  }
  DrawPictureGrid(Rows(), rows, pictureAt);
}

void PlayfieldCanvas::FillBlack(int x, int y) {
  FillBlackSquare(Rows(), x, y);
}

std::string PlayfieldCanvas::BmpBytes() const {
  return BitmapFileBytes(reinterpret_cast<const Pixel*>(image_.constBits()),
                         static_cast<std::size_t>(image_.bytesPerLine()) / sizeof(Pixel),
                         {image_.dotsPerMeterX(), image_.dotsPerMeterY()});
}

}  // namespace quorbel
