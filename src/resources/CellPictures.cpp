#include "resources/CellPictures.h"

#include <QString>

#include "resources/CellArt.h"

// Pulls the compiled-in icons into a program even when they sit in a static library. Qt's
// resource initialiser must be named outside any namespace.
static void InitIconResources() {
  Q_INIT_RESOURCE(quorbel);
}

namespace quorbel {

namespace {

// The picture's pixels as they are compiled in, in the back buffers' opaque format, so that
// they are copied into a buffer row by row. The pixels live as long as the program.
QImage ImageOf(const TilePixels& picture) {
  return QImage(reinterpret_cast<const uchar*>(picture.data()), TileSize, TileSize,
                TileSize * static_cast<int>(sizeof(Pixel)), QImage::Format_RGB32);
}

}  // namespace

CellPictures LoadCellPictures() {
  const CellArt& art = GameCellArt();
  CellPictures pictures;
  for (std::size_t k = 0; k < pictures.ImageList1.size(); ++k) {
    pictures.ImageList1[k] = ImageOf(art.ImageList1[k]);
  }
  for (std::size_t k = 0; k < pictures.MoveImageList.size(); ++k) {
    pictures.MoveImageList[k] = ImageOf(art.MoveImageList[k]);
  }
  return pictures;
}

QIcon ProgramIcon() {
  InitIconResources();
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/quorbel-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace quorbel
