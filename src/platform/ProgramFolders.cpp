#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorbel {

namespace {

bool HoldsSound(const QString& folder) {
  return !QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files).isEmpty();
}

}  // namespace

QString FindSoundFolder(const QString& currentFolder, const QString& programFolder) {
  const QString local = QDir(currentFolder).filePath(QStringLiteral("sounds"));
  if (HoldsSound(local)) return local;
  const QString installed =
      QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/quorbel/sounds")));
  return HoldsSound(installed) ? installed : local;
}

QString FindPictureFolder(const QString& programFolder) {
  const QFileInfo program(programFolder);
  if (program.isDir() && program.isWritable()) return programFolder;
  QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (pictures.isEmpty()) pictures = QDir::homePath();
  return QDir(pictures).filePath(QStringLiteral("Quorbel"));
}

}  // namespace quorbel
