// "BildSpeichern" and "Level laden": files written and read by the game window.
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMenuBar>
#include <QTest>

#include "levels/FileAccess.h"
#include "levels/FileScrambler.h"
#include "levels/LevelFile.h"
#include "support/GameWindowFixture.h"
#include "support/RunTool.h"
#include "support/SpecialFiles.h"

using namespace quorbel;

namespace {

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The scrambled form of the plain `lines`, each after a filler line, as the editor writes it:
// for files the editor never writes.
std::string Scrambled(const std::vector<std::string>& lines) {
  std::string bytes;
  for (std::string line : lines) {
    FileScrambler::ScrambleLine(line);
    bytes += "Fuellzeile\r\n" + line + "\r\n";
  }
  return bytes;
}

std::uint32_t LittleEndian32(const QByteArray& bytes, int at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

}  // namespace

TEST_F(GameWindowTest, SavedPictureIsTheShownPlayfieldAsBmp) {
  Start();
  Press(Qt::Key_Down);
  // Clicked in the menu bar, as the player does it.
  QMenuBar* bar = form->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(form->BildSpeichern1).center());
  form->BildSpeichern1Click();
  EXPECT_EQ(engine().PictureNo, 2);

  for (const QString name : {"Level1_0.bmp", "Level1_1.bmp"}) {
    const QString path = QDir(folder).filePath(name);
    const QByteArray bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 54) << name.toStdString();
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(LittleEndian32(bytes, 30), 0u) << "uncompressed";
    QImageReader reader(path, "bmp");
    const QImage saved = reader.read();
    ASSERT_FALSE(saved.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(saved.size(), QSize(640, 384));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), form->BackBuffer().Image());
  }

  // A restart begins the numbering again, past the pictures that are there, which stay; a jump
  // to another level names that level.
  const QByteArray first = ReadBytes(QDir(folder).filePath("Level1_0.bmp"));
  Press(Qt::Key_Escape);
  form->BildSpeichern1Click();
  EXPECT_EQ(engine().PictureNo, 3);
  EXPECT_TRUE(QFile::exists(QDir(folder).filePath("Level1_2.bmp")));
  EXPECT_EQ(ReadBytes(QDir(folder).filePath("Level1_0.bmp")), first) << "replaced";
  Play({Level(OpenMap(0, 0, 1, 0), "a"), Level(OpenMap(0, 0, 1, 0), "b")});
  engine().LevelNo = 1;
  engine().NextLevel();
  form->BildSpeichern1Click();
  EXPECT_TRUE(QFile::exists(QDir(folder).filePath("Level2_0.bmp")));
}

TEST_F(GameWindowTest, PictureThatCannotBeWrittenIsReportedAndNotCounted) {
  Start();
  QFile blocker(QDir(folder).filePath("kein-ordner"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  form->PictureFolder = QDir(blocker.fileName()).filePath("Quorbel");  // below a file
  ModalAnswerer answerer;
  form->BildSpeichern1Click();
  ASSERT_EQ(answerer.boxes.size(), 1u);
  EXPECT_EQ(answerer.boxes[0].caption, "Quorbel");
  EXPECT_TRUE(answerer.boxes[0].text.startsWith("Der Ordner „" + form->PictureFolder +
                                                "“ kann nicht angelegt werden"))
      << answerer.boxes[0].text.toStdString();
  EXPECT_EQ(engine().PictureNo, 0);
}

// Root passes every permission check: this case runs as an ordinary user in the test
// game_pictures_unprivileged.
TEST_F(GameWindowTest, PictureWithoutPermissionSaysAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "runs as an ordinary user in game_pictures_unprivileged";
  Start();
  const QString closed = QDir(folder).filePath("zu");
  ASSERT_TRUE(QDir().mkpath(closed));
  ASSERT_TRUE(QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner));
  const struct {
    const char* what;
    QString folder;
  } cases[] = {{"the folder Quorbel cannot be made", QDir(closed).filePath("Quorbel")},
               {"the folder is closed", closed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form->PictureFolder = c.folder;
    ModalAnswerer answerer;
    form->BildSpeichern1Click();
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_TRUE(answerer.boxes[0].text.endsWith("(Zugriff verweigert)."))
        << answerer.boxes[0].text.toStdString();
    EXPECT_EQ(engine().PictureNo, 0);
  }
  QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class LevelLoadTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    Start();
    Press(Qt::Key_Down);
  }

  // Loads `bytes` as if the player had chosen a file holding them.
  void Load(const std::string& bytes) {
    const QString path = QDir(folder).filePath("sammlung.lvl");
    FileProblem error;
    ASSERT_TRUE(WriteFileAtomically(path.toStdString(), bytes, error)) << FileProblemText(error);
    LoadPath(path);
  }
  void LoadPath(const QString& path) {
    form->ChooseLevelFile = [path](const QString&) { return path; };
    form->Levelladen1->trigger();
  }

  void ExpectLevelOneUntouched() {
    EXPECT_EQ(engine().LevelCount, 9);
    EXPECT_EQ(engine().LevelNo, 1);
    EXPECT_EQ(engine().PlayerY, 64) << "the level being played goes on";
    EXPECT_EQ(Panel(3), LevelOnePanel());
  }
};

TEST_F(LevelLoadTest, ScrambledFileReplacesTheLevelSet) {
  LevelCollection levels;
  for (int i = 1; i <= 12; ++i)
    levels.push_back(Level(OpenMap(i, 1, 19, 11), "Wort" + std::to_string(i), 4, 1));
  ModalAnswerer answerer;  // a message box fails the test at once instead of hanging it
  Load(WriteScrambledLevelFile(levels));
  EXPECT_TRUE(answerer.boxes.empty());
  EXPECT_EQ(engine().LevelCount, 12);
  EXPECT_EQ(engine().LevelNo, 1);
  EXPECT_EQ(engine().PlayerX, 32);
  EXPECT_EQ(Panel(1), "        1");
  EXPECT_EQ(Panel(2), "        4");
  EXPECT_EQ(Panel(3), "Level 1, Passwort: Wort1");
  engine().JumpToPassword("Wort12");
  EXPECT_EQ(engine().LevelNo, 12);
}

TEST_F(LevelLoadTest, CancelledDialogChangesNothing) {
  LoadPath(QString());
  ExpectLevelOneUntouched();
}

// Files the game cannot play are refused with a message; the game goes on as it was.
TEST_F(LevelLoadTest, UnplayableFilesAreRefused) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* caption;
    const char* text;
  };
  const LevelCollection good = {Level(OpenMap(0, 0, 19, 11), "a")};
  const std::vector<Case> cases = {
      {"plain form", WritePlainLevelFile(good), "Fehler",
       "Keine gültigen Leveldaten gefunden. Mögliche Ursache: Datei ist NICHT verschlüsselt.\n"
       "Laden Sie die Datei über den Editor."},
      {"no level file", "irgendein Text\r\n", "Fehler", "Keine gültigen Leveldaten gefunden."},
      {"bad map", WriteScrambledLevelFile({good[0], Level("0123", "b")}), "Fehler", "Level 2 "},
      // Laid after level 1, it would be won on level 1's earth cell.
      {"a level without an earth",
       WriteScrambledLevelFile(
           {good[0], Level(MapWithCells('.', {{0, 0, '@'}, {5, 5, '*'}}), "b")}),
       "Fehler",
       "Level 2 kann nicht gespielt werden. Die Karte hat 0 Erdfelder statt genau einem."},
      {"a count above its sections",
       Scrambled({"[Anzahlen]", "Level=3", "[Level1]", "Level=" + good[0].Map, "[Level2]",
                  "Level=" + good[0].Map}),
       "Fehler",
       "Level 3 kann nicht gespielt werden. Die Datei enthält keine Daten für dieses Level."},
      {"a count and no sections", Scrambled({"[Anzahlen]", "Level=2"}), "Fehler",
       "Level 1 kann nicht gespielt werden. Die Datei enthält keine Daten für dieses Level."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModalAnswerer answerer;
    Load(c.bytes);
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].caption, c.caption);
    EXPECT_TRUE(answerer.boxes[0].text.startsWith(QString::fromUtf8(c.text)))
        << answerer.boxes[0].text.toStdString();
    ExpectLevelOneUntouched();
  }
}

// A named pipe without a writer would block the window in open for good: it is refused at
// once, never opened (the releaser would let a blocked open go).
TEST_F(LevelLoadTest, APipeIsRefusedAtOnce) {
  const QString pipe = QDir(folder).filePath("pipe.lvl");
  ASSERT_TRUE(MakePipe(pipe.toStdString()));
  const PipeReleaser releaser(pipe.toStdString());
  ModalAnswerer answerer;
  LoadPath(pipe);
  ASSERT_EQ(answerer.boxes.size(), 1u);
  EXPECT_EQ(answerer.boxes[0].text.toStdString(),
            "Die Datei „" + pipe.toStdString() +
                "“ kann nicht geöffnet werden (das ist keine gewöhnliche Datei).");
  EXPECT_FALSE(releaser.ReleasedAReader());
  ExpectLevelOneUntouched();
}

TEST_F(LevelLoadTest, MissingFileIsReported) {
  ModalAnswerer answerer;
  LoadPath(QDir(folder).filePath("fehlt.lvl"));
  ASSERT_EQ(answerer.boxes.size(), 1u);
  EXPECT_EQ(answerer.boxes[0].caption, "Quorbel");
  EXPECT_TRUE(answerer.boxes[0].text.contains("fehlt.lvl"));
  ExpectLevelOneUntouched();
}

// The level tool's picture of a level is the game window's back buffer after laying it.
TEST_F(GameWindowTest, RenderedLevelIsWhatTheWindowShowsAtItsStart) {
  Start();
  for (const int level : {1, 7}) {
    engine().LevelNo = level - 1;
    engine().NextLevel();
    const QString out = QDir(folder).filePath(QStringLiteral("render%1.bmp").arg(level));
    const ToolRun run = RunTool({"render", "builtin", std::to_string(level), out.toStdString()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage rendered(out, "bmp");
    ASSERT_EQ(rendered.size(), QSize(640, 384));
    EXPECT_EQ(rendered.convertToFormat(QImage::Format_RGB32), form->BackBuffer().Image()) << level;
  }
}

// The first dialog of a run opens where the build put the collections that come with the game
// (bin/levels); once the player has loaded a file from another folder, the next one opens there.
TEST_F(LevelLoadTest, DialogOpensInTheGamesCollectionsUntilThePlayerChoosesAnotherFolder) {
  const QString shipped = QDir(QCoreApplication::applicationDirPath()).filePath("levels");
  std::vector<QString> asked;
  const auto choose = [&asked](QString path) {
    return [&asked, path](const QString& folder) {
      asked.push_back(folder);
      return path;
    };
  };
  ModalAnswerer answerer;
  form->ChooseLevelFile = choose(QDir(shipped).filePath("Sternenreise.lvl"));
  form->Levelladen1->trigger();
  EXPECT_TRUE(answerer.boxes.empty());
  EXPECT_GT(engine().LevelCount, 1) << "the game's own collection loads";

  const QString own = QDir(folder).filePath("eigene.lvl");
  FileProblem error;
  ASSERT_TRUE(WriteFileAtomically(
      own.toStdString(), WriteScrambledLevelFile({Level(OpenMap(0, 0, 1, 0), "a")}), error));
  form->ChooseLevelFile = choose(own);
  form->Levelladen1->trigger();
  form->ChooseLevelFile = choose(QString());
  form->Levelladen1->trigger();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].toStdString(), shipped.toStdString());
  EXPECT_EQ(asked[1].toStdString(), shipped.toStdString());
  EXPECT_EQ(asked[2].toStdString(), QFileInfo(own).absolutePath().toStdString());
  EXPECT_EQ(engine().LevelCount, 1) << "a cancelled dialog changes nothing";
}
