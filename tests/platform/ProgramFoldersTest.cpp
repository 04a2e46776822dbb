// Where the game reads its sounds from and saves its pictures to, on real folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/ProgramFolders.h"
#include "support/ScratchFolder.h"

using namespace quorbel;

namespace {

// A copy unpacked into `top/unpacked` (program and sounds/ side by side) and one installed
// under `top/usr` (program in games/, sounds in share/quorbel/sounds), either with or without
// its sound files.
struct Folders {
  ScratchFolder top;
  QString In(const char* path) const { return QString::fromStdString(top.File(path)); }
  QString home() const { return In("home"); }
  QString unpacked() const { return In("unpacked"); }
  QString games() const { return In("usr/games"); }
  QString installedSounds() const { return In("usr/share/quorbel/sounds"); }

  void Make(const QString& folder, bool withSound) const {
    ASSERT_TRUE(QDir().mkpath(folder));
    if (!withSound) return;
    QFile sound(QDir(folder).filePath(QStringLiteral("click.wav")));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
  }
};

}  // namespace

TEST(FindSoundFolderTest, CurrentFolderFirstThenTheInstalledData) {
  struct Case {
    const char* name;
    bool localFolder, localSound, installedSound;
    bool expectInstalled;
  };
  const Case cases[] = {
      {"started from its own folder", true, true, true, false},
      {"started from the home folder", false, false, true, true},
      {"an empty sounds/ in the current folder", true, false, true, true},
      {"no sounds anywhere", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folders f;
    ASSERT_TRUE(QDir().mkpath(f.home()));
    ASSERT_TRUE(QDir().mkpath(f.games()));
    if (c.localFolder) f.Make(QDir(f.home()).filePath(QStringLiteral("sounds")), c.localSound);
    if (c.installedSound) f.Make(f.installedSounds(), true);
    const QString expected =
        c.expectInstalled ? f.installedSounds() : QDir(f.home()).filePath(QStringLiteral("sounds"));
    EXPECT_EQ(FindSoundFolder(f.home(), f.games()).toStdString(), expected.toStdString());
  }
  // An unpacked copy started from its own folder reads its own sounds.
  Folders f;
  f.Make(QDir(f.unpacked()).filePath(QStringLiteral("sounds")), true);
  EXPECT_EQ(FindSoundFolder(f.unpacked(), f.unpacked()).toStdString(),
            QDir(f.unpacked()).filePath(QStringLiteral("sounds")).toStdString());
}

// A folder the user may not write to (a system folder) is covered by the install test, which
// runs as an ordinary user: root may write everywhere.
TEST(FindPictureFolderTest, ProgramFolderWhenWritableElseThePicturesFolder) {
  Folders f;
  ASSERT_TRUE(QDir().mkpath(f.unpacked()));
  ASSERT_TRUE(QDir().mkpath(f.home()));
  const QByteArray home = qgetenv("HOME");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(f.home()));
  qunsetenv("XDG_CONFIG_HOME");

  EXPECT_EQ(FindPictureFolder(f.unpacked()).toStdString(), f.unpacked().toStdString());
  const QString missing = f.In("no-such-folder");
  EXPECT_EQ(FindPictureFolder(missing).toStdString(),
            QDir(f.home()).filePath(QStringLiteral("Pictures/Quorbel")).toStdString());
  EXPECT_FALSE(QDir(QDir(f.home()).filePath(QStringLiteral("Pictures/Quorbel"))).exists())
      << "the folder is made when a picture is saved, not when it is looked up";

  qputenv("HOME", home);
  if (config.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", config);
  }
}
