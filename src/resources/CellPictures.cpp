#include "resources/CellPictures.h"

#include <QString>

// Pulls the compiled-in pictures into a program even when they sit in a static library.
// Qt's resource initialiser must be named outside any namespace.
static void InitPictureResources() {
  Q_INIT_RESOURCE(quorbel);
}

namespace quorbel {

namespace {

// The pictures are copied into back buffers row by row, so they are held in the buffers'
// opaque format from the start.
QImage LoadPicture(const QString& name) {
  return QImage(QStringLiteral(":/pictures/") + name).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

CellPictures LoadCellPictures() {
  InitPictureResources();
  CellPictures pictures;
  for (std::size_t k = 0; k < pictures.ImageList1.size(); ++k) {
    pictures.ImageList1[k] = LoadPicture(QStringLiteral("cell%1.png").arg(k));
  }
  pictures.MoveImageList[0] = LoadPicture(QStringLiteral("side-right.png"));
  pictures.MoveImageList[1] = LoadPicture(QStringLiteral("side-left.png"));
  return pictures;
}

QIcon ProgramIcon() {
  InitPictureResources();
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/quorbel-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace quorbel
