// The pixels compiled in are the picture files as Qt reads them, and a bitmap file of a back
// buffer is the one Qt writes, byte for byte: the game's saved pictures and the tool's
// rendered ones stay what they were when Qt wrote both.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QString>

#include "resources/CellArt.h"
#include "resources/CellPictures.h"
#include "resources/PlayfieldCanvas.h"

using namespace quorbel;

namespace {

QImage PictureFile(const QString& name) {
  return QImage(QStringLiteral(QUORBEL_PICTURES_DIR "/") + name)
      .convertToFormat(QImage::Format_RGB32);
}

void ExpectSamePixels(const TilePixels& compiled, const QImage& read, const QString& name) {
  ASSERT_EQ(read.size(), QSize(32, 32)) << name.toStdString();
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      ASSERT_EQ(compiled[static_cast<std::size_t>(y * 32 + x)], read.pixel(x, y))
          << name.toStdString() << " " << x << "," << y;
    }
  }
}

std::string QtBitmap(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "BMP"));
  return bytes.toStdString();
}

TEST(CompiledPictures, AreThePictureFilesAsQtReadsThem) {
  const CellArt& art = GameCellArt();
  for (std::size_t k = 0; k < art.ImageList1.size(); ++k) {
    const QString name = k == PictureHitPlayer ? QStringLiteral("player-hit.png")
                                               : QStringLiteral("cell%1.png").arg(k);
    ExpectSamePixels(art.ImageList1[k], PictureFile(name), name);
  }
  ExpectSamePixels(art.MoveImageList[0], PictureFile("side-right.png"), "side-right.png");
  ExpectSamePixels(art.MoveImageList[1], PictureFile("side-left.png"), "side-left.png");
  EXPECT_EQ(LoadCellPictures().ImageList1[6], PictureFile("cell6.png"));
}

TEST(BitmapFile, IsWhatQtWritesByteForByte) {
  PlayfieldCanvas canvas;
  for (int k = 0; k < PictureCount; ++k) DrawCellPicture(canvas.Rows(), k, 70 * k - 16, 37 * k);
  DrawSideViewPicture(canvas.Rows(), 0, 620, 370);
  EXPECT_EQ(canvas.BmpBytes(), QtBitmap(canvas.Image()));

  QImage image = canvas.Image();
  image.setDotsPerMeterX(2835);
  image.setDotsPerMeterY(5000);
  EXPECT_EQ(BitmapFileBytes(reinterpret_cast<const Pixel*>(image.constBits()), 640, {2835, 5000}),
            QtBitmap(image));
}

}  // namespace
