// The game window: its layout, keys, the fall timer, the messages of a lost and a won level,
// the sounds it reads and plays, and the editor's test runs.
#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "editorwindow/EditorWindow.h"
#include "help/HelpWindow.h"
#include "password/PasswordDialog.h"
#include "platform/PanelStatusBar.h"
#include "platform/PictureBox.h"
#include "support/GameWindowFixture.h"
#include "texts/ProgramVersion.h"

using namespace quorbel;

namespace {

struct MenuEntry {
  QString caption;
  QStringList entries;  // empty: the entry acts itself
};

std::vector<MenuEntry> MenuOf(QMenuBar& bar) {
  std::vector<MenuEntry> menu;
  for (QAction* top : bar.actions()) {
    MenuEntry entry{top->text(), {}};
    if (top->menu() != nullptr) {
      for (QAction* sub : top->menu()->actions()) entry.entries << sub->text();
    }
    menu.push_back(entry);
  }
  return menu;
}

}  // namespace

TEST_F(GameWindowTest, LayoutIsStripPlayfieldAndStatusBarAtAFixedSize) {
  Start();
  QWidget* client = form->centralWidget();
  EXPECT_EQ(client->size(), QSize(640, 437));
  EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window must not be resizable";
  EXPECT_EQ(form->height(), 437 + form->menuBar()->height());
  EXPECT_EQ(form->windowTitle(), "Quorbel");
  EXPECT_EQ(client->palette().color(QPalette::Window), QColor(Qt::black));

  EXPECT_EQ(form->Image1->geometry(), QRect(0, 0, 640, 32));
  EXPECT_EQ(form->PaintBox1->geometry(), QRect(0, 32, 640, 384));
  EXPECT_EQ(form->StatusBar1->geometry(), QRect(0, 417, 640, 20));
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Square(form->Image1->Picture(), 32 * i, 0), pictures().ImageList1[CellWall]) << i;
  }

  const std::vector<std::pair<int, int>> panelSpans = {
      {0, 100}, {100, 200}, {200, 300}, {300, 640}};
  for (int i = 0; i < 4; ++i) {
    const QRect panel = form->StatusBar1->PanelRect(i);
    EXPECT_GE(panel.left(), panelSpans[i].first) << i;
    EXPECT_LE(panel.right(), panelSpans[i].second - 1) << i;
    EXPECT_GE(panel.width(), panelSpans[i].second - panelSpans[i].first - 2) << i;
  }
  const std::vector<std::tuple<PictureBox*, QRect, int>> icons = {
      {form->SonnenIMG, QRect(5, 2, 16, 16), CellSun},
      {form->SprengladungenIMG, QRect(105, 2, 16, 16), CellCharge},
      {form->EnergiefelderIMG, QRect(205, 3, 16, 16), CellEnergyField}};
  for (const auto& [icon, place, picture] : icons) {
    EXPECT_EQ(icon->parentWidget(), form->StatusBar1);
    EXPECT_EQ(icon->geometry(), place);
    EXPECT_EQ(icon->Picture(), pictures().ImageList1[static_cast<std::size_t>(picture)]);
    // Shown at half size: the icon's top-left pixel is the picture's.
    EXPECT_EQ(icon->grab().toImage().pixel(0, 0),
              pictures().ImageList1[static_cast<std::size_t>(picture)].pixel(0, 0));
  }
  for (QWidget* child : form->findChildren<QWidget*>()) {
    if (child->isWindow()) continue;
    EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->metaObject()->className();
  }
}

TEST_F(GameWindowTest, MenuHasItsFiveEntriesInOrder) {
  Start();
  const std::vector<MenuEntry> menu = MenuOf(*form->menuBar());
  const std::vector<MenuEntry> expected = {{"&Datei", {"&Level laden ", "&Ende"}},
                                           {"Gehe zu &Level", {}},
                                           {"&Hilfe", {"Hilfe", "Über"}},
                                           {"LevelEditor", {}},
                                           {"BildSpeichern", {}}};
  ASSERT_EQ(menu.size(), expected.size());
  for (std::size_t i = 0; i < menu.size(); ++i) {
    EXPECT_EQ(menu[i].caption, expected[i].caption);
    EXPECT_EQ(menu[i].entries, expected[i].entries) << menu[i].caption.toStdString();
  }
}

TEST_F(GameWindowTest, StartLaysLevelOneAndFillsTheStatusBar) {
  Start();
  EXPECT_EQ(engine().LevelNo, 1);
  EXPECT_EQ(engine().LevelCount, 9);
  EXPECT_EQ(Panel(0), "        60");
  EXPECT_EQ(Panel(1), "        0");
  EXPECT_EQ(Panel(2), "        0");
  EXPECT_EQ(Panel(3), LevelOnePanel());
  EXPECT_FALSE(form->Timer1->isActive()) << "nothing falls before the first key";
  EXPECT_EQ(BufferSquare(2, 1), pictures().ImageList1[CellPlayer]);
  EXPECT_EQ(BufferSquare(0, 0), pictures().ImageList1[CellWall]);
  EXPECT_EQ(BufferSquare(11, 2), pictures().ImageList1[CellEarth]);
}

TEST_F(GameWindowTest, KeyPressMovesThePlayerOnScreen) {
  Start();
  Press(Qt::Key_Down);
  EXPECT_EQ(engine().PlayerY, 64);
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_EQ(BufferSquare(2, 2), pictures().ImageList1[CellPlayer]);
  EXPECT_EQ(BufferSquare(2, 1), BlackSquare());

  Press(Qt::Key_Right);
  EXPECT_EQ(engine().PlayerX, 96);
  EXPECT_EQ(BufferSquare(3, 2), pictures().MoveImageList[SideViewRight]);
  const QImage screen = form->PaintBox1->grab().toImage();
  EXPECT_EQ(Square(screen, 96, 64), pictures().MoveImageList[SideViewRight]);
  EXPECT_EQ(Square(screen, 64, 32), BlackSquare());
}

// Only the game's keys act: a key whose Qt code happens to equal an arrow's key code
// ('%' is 37, like Left) must not move the player, and neither must a letter. Held keys
// repeat, and a key reaches the game whichever control it is sent to.
TEST_F(GameWindowTest, OnlyTheGamesKeysMoveThePlayer) {
  Start();
  for (Qt::Key key : {Qt::Key_Percent, Qt::Key_Ampersand, Qt::Key_Apostrophe, Qt::Key_ParenLeft,
                      Qt::Key_A, Qt::Key_Tab}) {
    Press(key);
    EXPECT_EQ(engine().PlayerX, 64) << key;
    EXPECT_EQ(engine().PlayerY, 32) << key;
  }
  EXPECT_TRUE(form->Timer1->isActive()) << "any key starts the fall timer";

  Press(Qt::Key_Down, true);
  Press(Qt::Key_Down, true, form->PaintBox1);
  Press(Qt::Key_Down, false, form->StatusBar1);
  EXPECT_EQ(engine().PlayerY, 128);
}

TEST(GameKeyCodeTest, MapsKeysToTheGamesCodes) {
  const std::vector<std::pair<Qt::Key, int>> cases = {
      {Qt::Key_Return, 13},  {Qt::Key_Enter, 13},   {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
      {Qt::Key_Left, 37},    {Qt::Key_Up, 38},      {Qt::Key_Right, 39},  {Qt::Key_Down, 40},
      {Qt::Key_A, 65},       {Qt::Key_7, 55},       {Qt::Key_F1, 112},    {Qt::Key_F12, 123},
      {Qt::Key_Shift, 16},   {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},    {Qt::Key_Percent, 0},
      {Qt::Key_ParenLeft, 0}};
  for (const auto& [key, code] : cases) {
    const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    EXPECT_EQ(GameKeyCode(event), code) << key;
  }
}

// A moon above free cells falls one cell per tick of the real 20 ms timer until it lies on
// the bottom row; then the timer stops.
TEST_F(GameWindowTest, MoonFallsOverTimerTicks) {
  Start();
  Play({Level(OpenMap(0, 11, 19, 11, {{5, 0, '2'}}), "a")});
  Press(Qt::Key_A);
  std::vector<int> rowsSeen;
  const bool landed = WaitUntil([&] {
    for (int r = 0; r < 12; ++r) {
      if (engine().Playfield(5, r) == CellMoon && (rowsSeen.empty() || rowsSeen.back() != r)) {
        rowsSeen.push_back(r);
      }
    }
    return engine().Playfield(5, 11) == CellMoon && !form->Timer1->isActive();
  });
  ASSERT_TRUE(landed);
  for (std::size_t i = 1; i < rowsSeen.size(); ++i) EXPECT_EQ(rowsSeen[i], rowsSeen[i - 1] + 1);
  EXPECT_EQ(BufferSquare(5, 11), pictures().ImageList1[CellMoon]);
  EXPECT_EQ(BufferSquare(5, 0), BlackSquare());
  EXPECT_EQ(Square(form->PaintBox1->grab().toImage(), 160, 352), pictures().ImageList1[CellMoon]);
  EXPECT_EQ(sound.log.back(), "play bite.wav");
}

// A moon landing above the player: the hit player is on screen while "Autsch" is shown, the
// hit sound plays, and after OK the level starts again.
TEST_F(GameWindowTest, MoonHittingThePlayerShowsTheLossAndRestarts) {
  Start();
  Play({Level(OpenMap(5, 11, 19, 11, {{5, 9, '2'}}), "a")});
  ModalAnswerer answerer;
  QImage playerCellDuringBox;
  answerer.onMessageBox = [&](QMessageBox&) {
    playerCellDuringBox = Square(form->PaintBox1->grab().toImage(), 160, 352);
  };
  Press(Qt::Key_A);
  ASSERT_TRUE(WaitUntil([&] { return !answerer.boxes.empty(); }));
  form->Timer1->stop();
  ASSERT_EQ(answerer.boxes.size(), 1u);
  EXPECT_EQ(answerer.boxes[0].caption, "Autsch");
  EXPECT_EQ(answerer.boxes[0].text, "Level nicht geschafft.");
  EXPECT_EQ(playerCellDuringBox, pictures().ImageList1[PictureHitPlayer]);
  EXPECT_NE(std::find(sound.log.begin(), sound.log.end(), "play jelly.wav"), sound.log.end());
  EXPECT_EQ(engine().Playfield(5, 9), CellMoon) << "the level was laid again";
  EXPECT_EQ(engine().Playfield(5, 10), CellEmpty);
  EXPECT_EQ(engine().LevelNo, 1);
}

TEST_F(GameWindowTest, WinningShowsTheMessagesAndAdvances) {
  Start();
  Play({Level(OpenMap(0, 11, 1, 11), "eins"), Level(OpenMap(0, 11, 1, 11), "zwei")});
  ModalAnswerer answerer;
  Press(Qt::Key_Right);
  ASSERT_EQ(answerer.boxes.size(), 1u);
  EXPECT_EQ(answerer.boxes[0].caption, "Glückwunsch");
  EXPECT_EQ(answerer.boxes[0].text, "Level geschafft!");
  EXPECT_EQ(engine().LevelNo, 2);
  EXPECT_EQ(Panel(3), "Level 2, Passwort: zwei");

  Press(Qt::Key_Right);
  ASSERT_EQ(answerer.boxes.size(), 3u);
  EXPECT_EQ(answerer.boxes[2].caption, "Glückwunsch!");
  EXPECT_EQ(answerer.boxes[2].text, "Tja nu, das wars dann schon.");
  EXPECT_EQ(engine().LevelNo, 2);
}

// Each sound file lands in its own sound, and the priority rule decides which call reaches
// the output: a step never cuts a sound, a sun cuts only a step, a field cuts anything.
TEST_F(GameWindowTest, SoundsFollowTheirFilesAndPriorities) {
  Start();
  Play(
      {Level(OpenMap(0, 0, 19, 11, {{1, 0, '1'}, {2, 0, '3'}, {3, 0, '3'}, {4, 0, '1'}}), "a", 2)});
  sound.log.clear();
  Press(Qt::Key_Right);   // stardust, silent output
  Press(Qt::Key_Right);   // a sun while the step sound plays
  Press(Qt::Key_Return);  // a field while the sun sound plays
  Press(Qt::Key_Right);   // a sun while the field sound plays
  Press(Qt::Key_Right);   // stardust while the field sound plays
  const std::vector<std::string> expected = {"if-silent click.wav", "play drip.wav",
                                             "refused click.wav",   "play drone01.wav",
                                             "refused click.wav",   "refused click.wav"};
  EXPECT_EQ(sound.log, expected);
}

TEST_F(GameWindowTest, StartReadsTheSoundsInOrderAndOpensTheDevice) {
  Start();
  ASSERT_EQ(sound.loaded.size(), 6u);
  const std::vector<std::string> files = {"click.wav", "jelly.wav",   "drip.wav",
                                          "bite.wav",  "explo06.wav", "drone01.wav"};
  for (std::size_t slot = 0; slot < files.size(); ++slot)
    EXPECT_EQ(sound.loaded[slot], files[slot]);
  EXPECT_EQ(sound.loaded[static_cast<std::size_t>(SoundId::Step)], "click.wav");
  EXPECT_EQ(sound.loaded[static_cast<std::size_t>(SoundId::Field)], "drone01.wav");
  form.reset();
  EXPECT_TRUE(sound.closed);
}

// A missing sound file stops the reading there with one error box; the game starts at
// level 1 all the same, and the unread sounds stay silent.
TEST_F(GameWindowTest, MissingSoundsGiveOneErrorAndASilentStart) {
  for (std::size_t present : {std::size_t{0}, std::size_t{2}}) {
    SCOPED_TRACE(present);
    sound = RecordingSoundOutput();
    ModalAnswerer answerer;
    Start(present);
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].caption, "Quorbel");
    EXPECT_EQ(answerer.boxes[0].text, "File not found.");
    EXPECT_EQ(sound.loaded.size(), present);
    EXPECT_EQ(engine().LevelNo, 1);
    EXPECT_EQ(Panel(3), LevelOnePanel());
    form.reset();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
  }
}

// Resting the pointer on a status panel, or on its icon, says what the panel counts; the level
// panel tells how to start the level again.
TEST_F(GameWindowTest, TheStatusPanelsSayWhatTheyCount) {
  Start();
  PanelStatusBar* bar = form->StatusBar1;
  const auto tipAt = [bar](QPoint at) {
    QWidget* target = bar->childAt(at) != nullptr ? bar->childAt(at) : bar;
    QHelpEvent help(QEvent::ToolTip, target->mapFrom(bar, at), bar->mapToGlobal(at));
    QApplication::sendEvent(target, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  const std::pair<QPoint, const char*> places[] = {
      {{13, 10}, "Sonnen übrig"},  // on the sun icon
      {{60, 10}, "Sonnen übrig"},          {{113, 10}, "Sprengladungen übrig"},
      {{160, 10}, "Sprengladungen übrig"}, {{213, 10}, "Energiefelder übrig"},
      {{260, 10}, "Energiefelder übrig"},
  };
  for (const auto& [at, tip] : places) {
    EXPECT_EQ(tipAt(at), QString::fromUtf8(tip)) << at.x();
  }
  const QString level = tipAt({450, 10});
  EXPECT_TRUE(level.contains("Level") && level.contains("Esc")) << level.toStdString();
}

// The help window opens in the middle of the game window wherever that stands.
TEST_F(GameWindowTest, HelpOpensOverTheGameWindow) {
  Start();
  TForm3 help(pictures(), form.get());
  form->SetWindows(nullptr, &help, nullptr);
  for (const QPoint& place : {QPoint(40, 30), QPoint(300, 200)}) {
    form->move(place);
    QPoint off(100, 100);
    ModalAnswerer answerer([&](QWidget& modal) {
      off = modal.frameGeometry().center() - form->frameGeometry().center();
      modal.close();
    });
    form->Hilfe2->trigger();
    EXPECT_LE(off.manhattanLength(), 1) << off.x() << ", " << off.y();
  }
}

// The four windows are laid out for one font: a window with another one would cut or crowd
// its labels.
TEST_F(GameWindowTest, AllFourWindowsUseOneFont) {
  Start();
  TForm2 password(form.get());
  TForm3 help(pictures(), form.get());
  TForm4 editor(form->Pictures(), form.get());
  const QFont font = form->font();
  EXPECT_EQ(font.pointSize(), 8);
  for (const QWidget* window : {static_cast<QWidget*>(&password), static_cast<QWidget*>(&help),
                                static_cast<QWidget*>(&editor)}) {
    EXPECT_EQ(window->font(), font) << window->windowTitle().toStdString();
  }
}

// Qt sizes a box for its text; a short text under a longer caption must not cut the caption.
TEST_F(GameWindowTest, MessageBoxesShowTheirWholeCaption) {
  Start();
  const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
  for (const char* caption : {"Glückwunsch", "Glückwunsch!", "Autsch"}) {
    int width = 0;
    ModalAnswerer answerer;
    answerer.onMessageBox = [&](QMessageBox& box) { width = box.width(); };
    form->ShowMessage("!", caption);
    EXPECT_GT(width, title.horizontalAdvance(QString::fromUtf8(caption)) + 60) << caption;
  }
}

// Before the game window is shown a box stands alone in the middle of the screen.
TEST_F(GameWindowTest, StartErrorsStandInTheMiddleOfTheScreen) {
  ModalAnswerer answerer;
  QRect placed;
  const QWidget* parent = nullptr;
  answerer.onMessageBox = [&](QMessageBox& box) {
    placed = box.frameGeometry();
    parent = box.parentWidget();
  };
  Start(0);
  ASSERT_EQ(answerer.boxes.size(), 1u);
  EXPECT_EQ(parent, nullptr);
  const QPoint off = placed.center() - QApplication::primaryScreen()->availableGeometry().center();
  EXPECT_LE(off.manhattanLength(), 2) << off.x() << ", " << off.y();
}

TEST_F(GameWindowTest, DeviceFailureIsShownAndTheGameGoesOn) {
  sound.openError = "no audio device here";
  ModalAnswerer answerer;
  Start();
  ASSERT_EQ(answerer.boxes.size(), 1u);
  EXPECT_EQ(answerer.boxes[0].caption, "Quorbel");
  EXPECT_EQ(answerer.boxes[0].text,
            "Die Tonausgabe kann nicht geöffnet werden.\nno audio device here");
  EXPECT_EQ(engine().LevelNo, 1);
}

// "Nur dieses Level" of the editor: LevelNo and LevelCount both name the shown level.
TEST_F(GameWindowTest, TestRunLaysTheChosenLevelOfACopiedSet) {
  Start();
  LevelCollection levels;
  for (int i = 1; i <= 5; ++i)
    levels.push_back(Level(OpenMap(i, 0, 19, 11), "pw" + std::to_string(i), 1, 2));
  form->Leveltesten(levels, 2, 2);
  EXPECT_EQ(engine().LevelNo, 3);
  EXPECT_EQ(engine().LevelCount, 2);
  EXPECT_EQ(engine().LevelMaps.size(), 5u);
  EXPECT_EQ(engine().PlayerX, 96);
  EXPECT_EQ(Panel(1), "        2");
  EXPECT_EQ(Panel(2), "        1");
  EXPECT_EQ(Panel(3), "Level 3, Passwort: pw3");
  EXPECT_EQ(BufferSquare(0, 0), BlackSquare())
      << "the back buffer was cleared and the new level drawn";
}

// A set without levels, or with a map that cannot be laid or has no player's start, is
// refused with a message naming the level; the game goes on as it was.
TEST_F(GameWindowTest, TestRunRefusesUnplayableSets) {
  Start();
  Press(Qt::Key_Down);
  struct Case {
    LevelCollection levels;
    std::string expectedText;
  };
  std::string letter = OpenMap(0, 0, 19, 11);
  letter[45] = 'x';
  const std::vector<Case> cases = {
      {{}, "kein Level"},
      {{Level(OpenMap(0, 0, 19, 11), "a"), Level("123", "b")}, "Level 2 "},
      {{Level(letter, "a")}, "Level 1 "},
      {{Level(OpenMap(0, 0, 19, 11), "a"), Level(MapWithCells('.', {{19, 11, 'E'}}), "b")},
       "Level 2 kann nicht gespielt werden. Die Karte hat 0 Spielerfelder statt genau einem."}};
  for (const Case& c : cases) {
    ModalAnswerer answerer;
    form->Leveltesten(c.levels, 0, static_cast<int>(c.levels.size()));
    ASSERT_EQ(answerer.boxes.size(), 1u) << c.expectedText;
    EXPECT_EQ(answerer.boxes[0].caption, "Fehler");
    EXPECT_TRUE(answerer.boxes[0].text.contains(QString::fromStdString(c.expectedText)))
        << answerer.boxes[0].text.toStdString();
    EXPECT_EQ(engine().LevelCount, 9);
    EXPECT_EQ(engine().LevelNo, 1);
    EXPECT_EQ(engine().PlayerY, 64) << "the level being played goes on";
  }
}

TEST_F(GameWindowTest, ClosingAsksTheEditorAndEndsTheProgram) {
  Start();
  bool closed = false;
  QObject::connect(form.get(), &TForm1::closed, [&] { closed = true; });
  form->Ende1->trigger();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(form->isVisible());
}

// A key press waiting while a tick runs is handled during the tick's yields, and a timer
// event that comes due meanwhile does not start a second tick inside the first.
TEST_F(GameWindowTest, KeyPressDuringATickIsHandledWithoutNestingTicks) {
  Start();
  Play({Level(OpenMap(0, 11, 19, 11, {{5, 0, '2'}}), "a")});
  QKeyEvent* key = new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QCoreApplication::postEvent(form.get(), key);
  int ticksStarted = 0;
  QTimer::singleShot(0, form.get(), [&] {
    ++ticksStarted;
    engine().Steinefallen();
  });
  engine().Steinefallen();
  EXPECT_EQ(ticksStarted, 1);
  EXPECT_EQ(engine().PlayerY, 320) << "the key was handled inside the tick";
  EXPECT_EQ(engine().Playfield(5, 1), CellMoon) << "the moon fell one cell, not two";
  EXPECT_EQ(engine().Playfield(5, 0), CellEmpty);
}

TEST_F(GameWindowTest, AboutBoxAndEditorEntry) {
  Start();
  {
    ModalAnswerer answerer;
    form->ber1->trigger();
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].caption, "Über");
    EXPECT_TRUE(answerer.boxes[0].text.startsWith("Quorbel\n"));
    EXPECT_TRUE(answerer.boxes[0].text.contains(
        QString("Version %1, freie Software unter der MIT-Lizenz (Expat).").arg(ProgramVersion)))
        << answerer.boxes[0].text.toStdString();
  }
  TForm4 editor(form->Pictures(), form.get());
  form->SetWindows(nullptr, nullptr, &editor);
  form->LevelEditor1->trigger();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_TRUE(editor.isWindow()) << "the editor stands beside the game, not inside it";
  EXPECT_TRUE(form->isVisible());
}
