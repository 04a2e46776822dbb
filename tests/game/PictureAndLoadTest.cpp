// "BildSpeichern" and "Level laden": files written and read by the game window.
#include <QFile>
#include <QImageReader>
#include <QMenuBar>
#include <QTest>

#include "levels/FileAccess.h"
#include "levels/LevelFile.h"
#include "support/GameWindowFixture.h"
#include "support/RunTool.h"

using namespace quorbel;

namespace {

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

  // A restart begins the numbering again; a jump to another level names that level.
  Press(Qt::Key_Escape);
  form->BildSpeichern1Click();
  EXPECT_EQ(engine().PictureNo, 1);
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
  form->PictureFolder = blocker.fileName();  // a file, not a folder
  ModalAnswerer answerer;
  form->BildSpeichern1Click();
  ASSERT_EQ(answerer.boxes.size(), 1u);
  EXPECT_EQ(answerer.boxes[0].caption, "Quorbel");
  EXPECT_TRUE(answerer.boxes[0].text.contains("Level1_0.bmp"))
      << answerer.boxes[0].text.toStdString();
  EXPECT_EQ(engine().PictureNo, 0);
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
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path.toStdString(), bytes, error)) << error;
    LoadPath(path);
  }
  void LoadPath(const QString& path) {
    form->ChooseLevelFile = [path] { return path; };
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
