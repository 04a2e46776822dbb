// Where the game reads its sounds from and saves its pictures to, on real folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/ProgramFolders.h"
#include "support/ScratchFolder.h"

using namespace quorbel;

namespace {

// A copy unpacked into `top/unpacked` (program and sounds/ side by side) and one installed
// under `top/usr` (program in games/, data in share/quorbel), with a home folder to start from.
struct Folders {
  ScratchFolder top;
  QString In(const char* path) const { return QString::fromStdString(top.File(path)); }
  QString home() const { return In("home"); }
  QString homeSounds() const { return In("home/sounds"); }
  QString unpacked() const { return In("unpacked"); }
  QString games() const { return In("usr/games"); }
  QString installedSounds() const { return In("usr/share/quorbel/sounds"); }

  // The folder with the files `names` in it (empty ones: only their names count).
  void Make(const QString& folder, const QStringList& names) const {
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& name : names) {
      QFile sound(QDir(folder).filePath(name));
      ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    }
  }
};

const QStringList TheGamesSounds = {QStringLiteral("click.wav"), QStringLiteral("drip.wav")};

}  // namespace

TEST(FindSoundFolderTest, ACompleteSoundsFolderHereElseTheInstalledOnes) {
  struct Case {
    const char* name;
    bool installed;          // share/quorbel lies beside the program's folder
    QStringList homeSounds;  // what sounds/ in the current folder holds; empty: no such folder
    bool expectInstalled;
  };
  const QStringList own = {QStringLiteral("click.wav"), QStringLiteral("meine-stimme.wav")};
  const Case cases[] = {
      {"installed, started from the home folder", true, {}, true},
      {"installed, the home folder has a sounds/ of the user's own", true, own, true},
      {"installed, the home folder holds every sound the game plays", true, TheGamesSounds, false},
      {"not installed, started from elsewhere: the start reports the missing files",
       false,
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folders f;
    ASSERT_TRUE(QDir().mkpath(f.home()));
    ASSERT_TRUE(QDir().mkpath(f.games()));
    if (!c.homeSounds.isEmpty()) f.Make(f.homeSounds(), c.homeSounds);
    if (c.installed) f.Make(f.installedSounds(), TheGamesSounds);
    const QString expected = c.expectInstalled ? f.installedSounds() : f.homeSounds();
    EXPECT_EQ(FindSoundFolder(f.home(), f.games(), TheGamesSounds).toStdString(),
              expected.toStdString());
  }
  // An unpacked copy started from its own folder reads its own sounds.
  Folders f;
  f.Make(QDir(f.unpacked()).filePath(QStringLiteral("sounds")), TheGamesSounds);
  EXPECT_EQ(FindSoundFolder(f.unpacked(), f.unpacked(), TheGamesSounds).toStdString(),
            QDir(f.unpacked()).filePath(QStringLiteral("sounds")).toStdString());
}

// A folder the user may not write to (a system folder) is covered by the install test, which
// runs as an ordinary user: root may write everywhere, and an installed copy run by root (here:
// by whoever may write to the scratch folder) still writes into the pictures folder.
TEST(FindPictureFolderTest, AWritableFolderOfACopyNotInstalledElseThePicturesFolder) {
  Folders f;
  ASSERT_TRUE(QDir().mkpath(f.unpacked()));
  ASSERT_TRUE(QDir().mkpath(f.home()));
  f.Make(f.installedSounds(), TheGamesSounds);
  ASSERT_TRUE(QDir().mkpath(f.games()));
  const QByteArray home = qgetenv("HOME");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(f.home()));
  qunsetenv("XDG_CONFIG_HOME");

  EXPECT_EQ(FindPictureFolder(f.unpacked()).toStdString(), f.unpacked().toStdString());
  const std::string pictures =
      QDir(f.home()).filePath(QStringLiteral("Pictures/Quorbel")).toStdString();
  EXPECT_EQ(FindPictureFolder(f.games()).toStdString(), pictures) << "installed";
  EXPECT_EQ(FindPictureFolder(f.In("no-such-folder")).toStdString(), pictures);
  EXPECT_FALSE(QDir(QDir(f.home()).filePath(QStringLiteral("Pictures/Quorbel"))).exists())
      << "the folder is made when a picture is saved, not when it is looked up";

  qputenv("HOME", home);
  if (config.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", config);
  }
}

TEST(FindLevelFolderTest, TheInstalledCollectionsElseThoseBesideTheProgram) {
  struct Case {
    const char* name;
    const char* program;      // the program's folder under the scratch folder
    const char* levelFolder;  // where a level file lies, nullptr: nowhere
    bool expectFound;
  };
  const Case cases[] = {
      {"installed", "usr/games", "usr/share/quorbel/levels", true},
      {"installed, levels only beside the program", "usr/games", "usr/games/levels", false},
      {"the build or an unpacked copy", "unpacked", "unpacked/levels", true},
      {"no level file anywhere", "unpacked", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folders f;
    f.Make(f.In(c.program), {});
    if (std::string(c.program) == "usr/games") f.Make(f.In("usr/share/quorbel"), {});
    if (c.levelFolder != nullptr) f.Make(f.In(c.levelFolder), {QStringLiteral("Sammlung.lvl")});
    const QString expected = c.expectFound ? f.In(c.levelFolder) : QString();
    EXPECT_EQ(FindLevelFolder(f.In(c.program)).toStdString(), expected.toStdString());
  }
}
