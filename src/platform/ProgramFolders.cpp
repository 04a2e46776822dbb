/*
 * Works out the sound, level and picture folders by looking at the file system anew on each call.
 * IsInstalledCopy chooses between the installed layout and the program's own folder, but a
 * complete local sounds folder wins before it is asked.
 */
#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorbel {

namespace {

QString InstalledDataFolder(const QString& programFolder) {
  // cleanPath resolves the ".." in the text alone, so /usr/games gives /usr/share/quorbel whether
  // or not that folder exists.
  return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/quorbel")));
}

// An empty list counts as held by any folder, even a missing one.
bool HoldsEvery(const QString& folder, const QStringList& files) {
  const QDir dir(folder);
  for (const QString& file : files) {
    if (!QFileInfo(dir.filePath(file)).isFile()) return false;
  }
  return true;
}

}  // namespace

bool IsInstalledCopy(const QString& programFolder) {
  return QFileInfo(InstalledDataFolder(programFolder)).isDir();
}

QString FindSoundFolder(const QString& currentFolder, const QString& programFolder,
                        const QStringList& soundFiles) {
  const QString local = QDir(currentFolder).filePath(QStringLiteral("sounds"));
  if (HoldsEvery(local, soundFiles) || !IsInstalledCopy(programFolder)) return local;
  return QDir(InstalledDataFolder(programFolder)).filePath(QStringLiteral("sounds"));
}

QString FindLevelFolder(const QString& programFolder) {
  const QString folder =
      IsInstalledCopy(programFolder)
          ? QDir(InstalledDataFolder(programFolder)).filePath(QStringLiteral("levels"))
          : QDir(programFolder).filePath(QStringLiteral("levels"));
  // QDir::Files keeps a subfolder with a matching name from counting. A missing folder lists
  // nothing and so gives the empty text too.
  const bool holdsLevels =
      !QDir(folder).entryList({QStringLiteral("*.lvl")}, QDir::Files).isEmpty();
  return holdsLevels ? folder : QString();
}

QString FindPictureFolder(const QString& programFolder) {
  const QFileInfo program(programFolder);
  if (!IsInstalledCopy(programFolder) && program.isDir() && program.isWritable()) {
    return programFolder;
  }
  QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (pictures.isEmpty()) pictures = QDir::homePath();
  return QDir(pictures).filePath(QStringLiteral("Quorbel"));
}

}  // namespace quorbel
