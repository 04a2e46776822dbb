/*
 * Drives the editor window with the mouse, key, wheel and close events a user would cause, then
 * compares the painted pixels, the model behind them and the files read back from disk. File
 * dialogs take their results from saveAnswers and openAnswers, queued before the action is
 * triggered, where an empty name means a cancelled dialog; saveOffered, openOffered and
 * foldersOffered record what those dialogs were given. Message boxes block the action that opens
 * them, so a ModalAnswerer with its answers has to exist before that action starts. The fixtures
 * build on one another: files in a scratch folder, then an active window for shortcuts and the
 * level menu, then helpers for the status line and the keys of the grid.
 */
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QWheelEvent>
#include <fstream>
#include <functional>
#include <tuple>

#include "levels/FileAccess.h"
#include "levels/LevelFile.h"
#include "levels/LevelLink.h"
#include "support/EditorWindowTestSupport.h"
#include "support/LegendMap.h"
#include "support/ScratchFolder.h"

using namespace quorbel;

namespace {

using Button = QMessageBox::StandardButton;

// Expected in two different cases below: a scrambled file handed to the plain load, and a readable
// file that declares zero levels. A bad map or a missing file gets a more exact text instead.
const QString LoadFailure =
    "Fehler beim Laden der Datei. Wahrscheinliche Ursache: Datei ist verschlüsselt.";
// Shared by the new collection, the close and the load, but not with the same buttons: the new
// collection offers Yes and No, while closing and loading add Cancel.
const QString SaveQuestion = "Wollen Sie die Änderungen in der Levelsammlung speichern?";

// GoogleTest builds a new fixture object for every test, so the form and the folder are
// constructed again each time and no test can build on what another one painted or saved.
class EditorWindowTest : public EditorWindowFixture {
 protected:
  ScratchFolder folder;

  // Builds the path and creates nothing, so a test can name a file that is not there, such as
  // fehlt.lvl, or pass the path of a folder to mkdir.
  QString File(const char* name) const { return QString::fromStdString(folder.File(name)); }
  // Reads the plain form; the scrambled save is checked with ReadScrambledLevelFile instead. A
  // failed read is reported with EXPECT_TRUE, because ASSERT_TRUE cannot be used in a function
  // that returns a value, and parsing then goes on with whatever is in `bytes`. Callers that index
  // the result depend on the level being there.
  static LevelCollection ReadBack(const QString& path) {
    std::string bytes;
    FileProblem error;
    EXPECT_TRUE(ReadWholeFile(path.toStdString(), bytes, error)) << FileProblemText(error);
    return ReadPlainLevelFile(bytes).levels;
  }
  // Binary mode keeps the line ends and the code page bytes exactly as given. The stream is a
  // temporary, closed at the end of the statement, so the file is complete before the test loads
  // it.
  static void WriteFile(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
  }
  // Lists the entries in the selector's order, so one comparison checks the count, the names and
  // their sequence.
  QStringList SelectorEntries() {
    QStringList entries;
    for (int i = 0; i < Selector()->count(); ++i) entries << Selector()->itemText(i);
    return entries;
  }
  // Opens the menu with the mouse and clicks the item, as a user does: the menu takes the
  // focus while it is open.
  void ChooseFromMenu(const char* menuName, const char* itemName) {
    QMenuBar* bar = form.menuBar();
    auto* menu = Child<QMenu>(menuName);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // Waiting runs the event loop until the menu is up, since the item has to be clicked in a
    // visible menu. On a timeout ASSERT_TRUE leaves this helper alone, and the calling test
    // carries on without the item having been chosen.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Action(itemName)).center());
  }
  // Chooses an entry of the selector with the keyboard, as a user does.
  void SelectWithKeys(int index) {
    // The keys go one entry at a time, so the levels in between are switched to as well: from
    // index 3 to 1 the way leads over 2. `index` must name an existing entry whose map can be
    // shown. Beyond the end, or at a switch that is refused, the current index stops changing and
    // the loop would not end.
    Selector()->setFocus();
    while (Selector()->currentIndex() < index) QTest::keyClick(Selector(), Qt::Key_Down);
    while (Selector()->currentIndex() > index) QTest::keyClick(Selector(), Qt::Key_Up);
  }
};

// Pins the form as laid out: positions, captions, ranges and the first level's contents. Other
// tests rely on this starting state, for instance on stardust as the chosen kind, the password
// KometZ, the earth at (0, 0) and the player at (1, 0).
TEST_F(EditorWindowTest, StartsWithTheLayoutAndTheFreshLevel) {
  EXPECT_EQ(form.windowTitle(), "Quorbel Level-Editor");
  EXPECT_EQ(form.centralWidget()->size(), QSize(675, 479));
  // Equal limits mean the form cannot be resized, which is what lets the fixed rectangles below
  // hold.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());

  // The paint box of 640 by 384 pixels is 20 by 12 cells of 32 pixels. The palette pictures start
  // at y 8 and are 32 high, or 33 for Image5, so they end at 40 or 41 and leave room for the
  // marker at y 48. The marker starts at x 136, under Image2, which stands for stardust.
  const std::tuple<const char*, QRect> components[] = {
      {"PaintBox1", {16, 80, 640, 384}},     {"Image1", {16, 8, 32, 32}},
      {"Image6", {56, 8, 32, 32}},           {"Image9", {96, 8, 32, 32}},
      {"Image2", {136, 8, 32, 32}},          {"Image4", {176, 8, 32, 32}},
      {"Image5", {216, 8, 32, 33}},          {"Image3", {256, 8, 32, 32}},
      {"Image7", {312, 8, 32, 32}},          {"Image8", {312, 44, 32, 32}},
      {"cursorIMG", {136, 48, 32, 8}},       {"SprengEDIT", {352, 16, 41, 22}},
      {"EnergieEDIT", {352, 48, 41, 22}},    {"PWEDIT", {408, 24, 89, 21}},
      {"LevelauswahlCB", {520, 24, 89, 21}},
  };
  for (const auto& [name, rect] : components) EXPECT_EQ(Child(name)->geometry(), rect) << name;
  EXPECT_EQ(Child<QLabel>("PasswortLBL")->text(), "Passwort");
  EXPECT_EQ(Child<QLabel>("PasswortLBL")->pos(), QPoint(408, 8));
  EXPECT_EQ(Child<QLabel>("Label1")->text(), "Levelauswahl");
  EXPECT_EQ(Child<QLabel>("Label1")->pos(), QPoint(520, 8));

  // Two opposite corners are read, so a marker bitmap that is filled only in part would be
  // noticed.
  const QImage bar = Child<QLabel>("cursorIMG")->pixmap().toImage();
  EXPECT_EQ(bar.size(), QSize(32, 8));
  EXPECT_EQ(bar.pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(bar.pixelColor(31, 7), QColor(0, 0, 255));
  // Image7 and Image8 show the pictures of map digits 7 and 8, although neither of them can be
  // chosen for painting.
  const std::pair<const char*, int> pictures[] = {{"Image7", 7}, {"Image8", 8}, {"Image5", 4}};
  for (const auto& [name, kind] : pictures) {
    EXPECT_EQ(Child<QLabel>(name)->pixmap().toImage().pixelColor(5, 5), PictureColour(kind));
  }

  // These limits belong to the spin boxes. While a field keeps the focus its text may hold a
  // larger number, which TypedCountsAreStoredInTheirLow8BitsUntilTheFieldClampsThem covers.
  for (const char* name : {"SprengEDIT", "EnergieEDIT"}) {
    auto* spin = Child<QSpinBox>(name);
    EXPECT_EQ(std::make_tuple(spin->minimum(), spin->maximum(), spin->value()),
              std::make_tuple(0, 99, 0));
  }
  EXPECT_EQ(Child<QLineEdit>("PWEDIT")->text(), "KometZ");
  EXPECT_EQ(SelectorEntries(), QStringList{"Level1"});
  EXPECT_EQ(Selector()->currentText(), "Level1");
  // An editable combo box has a line edit. The tests that type a level name and those that right
  // click the selector's text field need it, since lineEdit() is null otherwise.
  EXPECT_TRUE(Selector()->isEditable());

  // Level1 is the object name of the menu item that appends a level. It has nothing to do with the
  // selector entry of the same text, so Action("Level1") below adds a level and does not switch to
  // the first one.
  const std::pair<const char*, const char*> menu[] = {
      {"Laden1", "Laden"},
      {"Speichern1", "Speichern"},
      {"VerschlsseltSpeichern1", "Verschlüsselt Speichern"},
      {"Verschlsseltladen1", "Verschlüsselt laden"},
      {"Level1", "Level"},
      {"Levelsammlung1", "Levelsammlung"},
      {"NurdiesesLevel1", "Nur dieses Level"},
      {"AlleLEvel1", "Alle Level"},
  };
  for (const auto& [name, caption] : menu) EXPECT_EQ(Action(name)->text(), caption) << name;
  EXPECT_TRUE(Action("N1")->isSeparator());
  QStringList titles;
  for (QAction* top : form.menuBar()->actions()) titles << top->text();
  EXPECT_EQ(titles, (QStringList{"Datei", "Neu", "Testen"}));

  EXPECT_EQ(Shown(0, 0), PictureColour(CellEarth));
  EXPECT_EQ(Shown(1, 0), PictureColour(CellPlayer));
  EXPECT_EQ(Shown(19, 11), PictureColour(CellEmpty));
  // Nothing was chosen in the palette before this click, so it also shows which kind the editor
  // starts with.
  Click(4, 4);
  EXPECT_EQ(Shown(4, 4), PictureColour(CellStardust));
}

TEST_F(EditorWindowTest, APaletteClickMovesTheMarkerAndChoosesTheKind) {
  // Picture, marker position and kind. The earth and the player come last because painting them
  // moves the single piece there is, from (0, 0) and (1, 0) to row 6.
  const std::tuple<const char*, int, int> palette[] = {
      {"Image9", 96, CellEmpty},  {"Image2", 136, CellStardust}, {"Image4", 176, CellSun},
      {"Image5", 216, CellWall},  {"Image3", 256, CellMoon},     {"Image6", 56, CellEarth},
      {"Image1", 16, CellPlayer},
  };
  // A new column per kind, 2 for Image9 up to 8 for Image1, keeps a click from landing on a cell
  // painted in an earlier round, which matters above all for the earth in column 7.
  int column = 2;
  for (const auto& [name, left, kind] : palette) {
    ClickPalette(name);
    EXPECT_EQ(Child("cursorIMG")->pos(), QPoint(left, 48)) << name;
    EXPECT_EQ(Model().SelectedKind, kind) << name;
    Click(column, 6);
    EXPECT_EQ(Model().EditorGrid(column, 6), kind) << name;
    EXPECT_EQ(Shown(column, 6), PictureColour(kind)) << name;
    ++column;
  }
  // The earth and the player went along and left stardust behind.
  EXPECT_EQ(Shown(0, 0), PictureColour(CellStardust));
  EXPECT_EQ(Shown(1, 0), PictureColour(CellStardust));
  ClickPalette("Image7");  // a label only
  // Still the kind of Image1, the last entry of the table, so the click on Image7 changed nothing.
  EXPECT_EQ(Model().SelectedKind, CellPlayer);
}

TEST_F(EditorWindowTest, EveryButtonPaintsOnAPressButOnlyTheLeftOneWhileDragging) {
  ClickPalette("Image4");
  const std::pair<Qt::MouseButton, int> buttons[] = {
      {Qt::LeftButton, 3}, {Qt::RightButton, 4}, {Qt::MiddleButton, 5}};
  // Press and move hit different rows: row 2 must hold a sun for all three buttons, row 3 just for
  // the left one. Comparing two truth values checks both directions in one line.
  for (const auto& [button, column] : buttons) {
    Press(CellPoint(column, 2), button);
    Move(CellPoint(column, 3), button);
    Release(CellPoint(column, 3), button);
    EXPECT_EQ(Shown(column, 2), PictureColour(CellSun)) << button;
    EXPECT_EQ(Model().EditorGrid(column, 3) == CellSun, button == Qt::LeftButton) << button;
  }
  EXPECT_TRUE(Model().Modified);
  // Qt reports the second press of a double click as an event of its own kind, so quick clicking
  // on the grid has to be handled as painting too.
  QTest::mouseDClick(PaintBox(), Qt::LeftButton, Qt::NoModifier, CellPoint(9, 9));
  EXPECT_EQ(Model().EditorGrid(9, 9), CellSun);
}

// The stroke starts on the player, who cannot be painted over with a wall. Walls still appear
// along row 1 as the pointer moves on, while Modified stays false, since it goes by the press and
// that press changed no cell.
TEST_F(EditorWindowTest, ADragFromThePlayerPaintsAcrossButNotOverTheEarthAndLeavesModified) {
  ClickPalette("Image5");
  Press(CellPoint(1, 0));
  for (int c = 0; c <= 4; ++c) Move(CellPoint(c, 1), Qt::LeftButton);
  Move(CellPoint(4, 0), Qt::LeftButton);
  Move(CellPoint(0, 0), Qt::LeftButton);  // across the earth
  Move({640, 40}, Qt::LeftButton);        // one pixel beyond the paint box
  Move({20, 384}, Qt::LeftButton);
  Move({-3, 40}, Qt::LeftButton);
  Release(CellPoint(0, 0));
  EXPECT_FALSE(Model().Modified);
  for (int c = 0; c <= 4; ++c) EXPECT_EQ(Shown(c, 1), PictureColour(CellWall)) << c;
  EXPECT_EQ(Shown(0, 0), PictureColour(CellEarth));
  EXPECT_EQ(Shown(1, 0), PictureColour(CellPlayer));
  // These two cells lie next to the points outside: (640, 40) would become column 19 and (20, 384)
  // row 11 if positions were pulled back to the nearest cell. They stay empty because moves beyond
  // the paint box are dropped.
  EXPECT_EQ(Model().EditorGrid(19, 1), CellEmpty);
  EXPECT_EQ(Model().EditorGrid(0, 11), CellEmpty);
  EXPECT_EQ(Model().EditorGrid(0, 1), CellWall);

  // Pressing on the earth or the player changes nothing.
  for (QPoint at : {CellPoint(0, 0), CellPoint(1, 0)}) Click(at.x() / 32, at.y() / 32);
  EXPECT_FALSE(Model().Modified);
}

// There is one earth, so the press at (5, 5) fetches it from (0, 0), and each move takes it one
// cell further. The cell it leaves turns into stardust, which gives the trail over columns 5 to 7
// and the mark at its old home.
TEST_F(EditorWindowTest, DraggingTheEarthCarriesItAndLeavesStardust) {
  ClickPalette("Image6");
  Press(CellPoint(5, 5));
  for (int c = 6; c <= 8; ++c) Move(CellPoint(c, 5), Qt::LeftButton);
  Release(CellPoint(8, 5));
  EXPECT_EQ(std::tie(Model().EditorEarthCol, Model().EditorEarthRow), std::make_tuple(8, 5));
  for (int c : {5, 6, 7}) EXPECT_EQ(Shown(c, 5), PictureColour(CellStardust)) << c;
  EXPECT_EQ(Shown(0, 0), PictureColour(CellStardust));
  EXPECT_EQ(Shown(8, 5), PictureColour(CellEarth));
  ClickPalette("Image1");
  Click(8, 5);  // the player cannot be painted onto the earth
  // Unchanged from the start: a refused placing must neither move the player nor leave stardust at
  // (1, 0).
  EXPECT_EQ(std::tie(Model().EditorPlayerCol, Model().EditorPlayerRow), std::make_tuple(1, 0));
}

// With the player or the earth chosen, Shift and a drag move it as a click does; the drag
// paints no trail of stardust behind it.
TEST_F(EditorWindowTest, ShiftDraggingThePlayerOrTheEarthLeavesNoTrail) {
  // Palette picture, kind, and the column in row 0 where the piece stands in a fresh level.
  const std::tuple<const char*, int, int> pieces[] = {{"Image1", CellPlayer, 1},
                                                      {"Image6", CellEarth, 0}};
  for (const auto& [palette, kind, home] : pieces) {
    ClickPalette(palette);
    QTest::mousePress(PaintBox(), Qt::LeftButton, Qt::ShiftModifier, CellPoint(5, 5));
    for (int c = 6; c <= 8; ++c) Move(CellPoint(c, 5), Qt::LeftButton);
    QTest::mouseRelease(PaintBox(), Qt::LeftButton, Qt::ShiftModifier, CellPoint(8, 5));
    // The piece stands where the button went down, not where it was released; the moves to columns
    // 6 to 8 are ignored.
    EXPECT_EQ(Shown(5, 5), PictureColour(kind)) << palette;
    for (int c = 6; c <= 8; ++c) {
      EXPECT_EQ(Model().EditorGrid(c, 5), CellEmpty) << palette << " " << c;
      EXPECT_EQ(Shown(c, 5), PictureColour(CellEmpty)) << palette << " " << c;
    }
    EXPECT_EQ(Shown(home, 0), PictureColour(CellStardust)) << "where it was, as after a click";
    // Going home leaves stardust at (5, 5), which the next piece may be painted over. Row 5 from
    // column 6 on is still free, as the checks of the second round need.
    Click(home, 0);  // back home for the next piece
  }
}

// A scroll that passes over "Levelauswahl" changes no level; once it has the focus the wheel
// switches as in any selector.
TEST_F(EditorWindowTest, TheWheelSwitchesLevelsOnlyInTheFocusedSelector) {
  // Appending shows the new level, so the selector stands at index 1 and a wheel turn upwards has
  // an entry to go to.
  Action("Level1")->trigger();
  // The event is sent straight to the selector, wherever the focus is, just as a wheel event
  // follows the pointer and not the keyboard. 120 is one notch of a usual wheel in Qt's units.
  const auto wheelUp = [this] {
    const QPointF at = Selector()->rect().center();
    QWheelEvent wheel(at, Selector()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Selector(), &wheel);
  };
  // With the focus elsewhere the index and the level must stay at 1. The same event after setFocus
  // on the selector then moves both to 0, which proves that the event itself works.
  PaintBox()->setFocus();
  wheelUp();
  EXPECT_EQ(Selector()->currentIndex(), 1);
  EXPECT_EQ(Model().CurrentLevel, 1);
  Selector()->setFocus();
  wheelUp();
  EXPECT_EQ(Selector()->currentIndex(), 0);
  EXPECT_EQ(Model().CurrentLevel, 0);
}

// What a newcomer learns by resting the pointer: what each palette picture paints, what the
// two counts are and which characters a password keeps. Tooltips only: the texts, sizes and
// places of StartsWithTheLayoutAndTheFreshLevel stay.
TEST_F(EditorWindowTest, PalettePicturesCountsAndPasswordExplainThemselves) {
  // The tooltips are searched for these words, not compared as a whole, because they may say more:
  // the one of Image3 also ends with the key that chooses it.
  const std::pair<const char*, const char*> tips[] = {
      {"Image1", "Spieler"},
      {"Image6", "Erde"},
      {"Image9", "Freies Feld"},
      {"Image2", "Sternenstaub"},
      {"Image4", "Sonne"},
      {"Image5", "Mauer"},
      {"Image3", "Mond"},
      {"Image7", "Sprengladungen"},
      {"Image8", "Energiefelder"},
      {"SprengEDIT", "Sprengladungen"},
      {"EnergieEDIT", "Energiefelder"},
      {"PWEDIT", "40 bis 125"},
  };
  for (const auto& [name, words] : tips) {
    EXPECT_TRUE(Child(name)->toolTip().contains(QString::fromUtf8(words)))
        << name << ": " << Child(name)->toolTip().toStdString();
  }
}

// Two rules meet here. When the field loses the focus, a number above its maximum becomes 99.
// While it keeps the focus, the typed number is stored in eight bits, so 300 becomes 300 - 256 =
// 44 and 301 becomes 45.
TEST_F(EditorWindowTest, TypedCountsAreStoredInTheirLow8BitsUntilTheFieldClampsThem) {
  auto* spreng = Child<QSpinBox>("SprengEDIT");
  Type(spreng, "300");
  Type(Child("EnergieEDIT"), "7");
  Child("EnergieEDIT")->setFocus();  // SprengEDIT loses the focus only now
  Type(Child("EnergieEDIT"), "12");
  // The save is cancelled and writes no file, yet the typed counts reach EditorLevels, which is
  // all these saves are used for.
  saveAnswers = {""};
  Action("Speichern1")->trigger();
  EXPECT_EQ(Model().EditorLevels[0].Charges, 99);  // clamped when the focus left it
  EXPECT_EQ(Model().EditorLevels[0].Fields, 12);

  Type(spreng, "300");
  saveAnswers = {""};
  Action("Speichern1")->trigger();  // SprengEDIT keeps the focus
  EXPECT_EQ(Model().EditorLevels[0].Charges, 44);
  Type(spreng, "301");
  saveAnswers = {""};
  ChooseFromMenu("Datei1", "Speichern1");  // the open menu is no leaving of the field
  EXPECT_EQ(Model().EditorLevels[0].Charges, 45);
  EXPECT_EQ(spreng->text(), "301");
  Type(spreng, "abc");
  EXPECT_EQ(spreng->text(), "301");  // letters are refused
}

// The ends of the range are both typed: "(" is code 40 and "}" is 125, and they stay. The blank
// (32), "~" (126) and "Ä" (196) are dropped. Of 400 characters the first 335 remain.
TEST_F(EditorWindowTest, ThePasswordFieldTakesOnlyCodes40To125AndAtMost335) {
  auto* password = Child<QLineEdit>("PWEDIT");
  Type(password, "Ab ~()|}Äz{");
  EXPECT_EQ(password->text(), "Ab()|}z{");
  Type(password, QString(400, 'q'));
  EXPECT_EQ(password->text().size(), 335);
}

TEST_F(EditorWindowTest, AppendSwitchAndNewCollectionKeepWhatWasShown) {
  Click(3, 3);
  Type(Child("PWEDIT"), "Eins");
  // Each trigger appends a level and shows it, so the first level, with its stardust and the
  // password Eins, is put away by the first of the three.
  for (int k = 0; k < 3; ++k) Action("Level1")->trigger();
  EXPECT_EQ(SelectorEntries(), (QStringList{"Level1", "Level2", "Level3", "Level4"}));
  EXPECT_EQ(Selector()->currentIndex(), 3);
  EXPECT_EQ(Child<QLineEdit>("PWEDIT")->text(),
            QString::fromStdString(EditorModel::NewLevelPassword(3)));
  EXPECT_EQ(Shown(3, 3), PictureColour(CellEmpty));

  // Goes over Level3 on the way. Leaving a level stores its grid, counts and password, and coming
  // back shows them again, which the switches between the first two levels check.
  SelectWithKeys(1);
  Click(7, 7);
  Type(Child("SprengEDIT"), "5");
  Type(Child("PWEDIT"), "Zwei");
  SelectWithKeys(0);
  EXPECT_EQ(Model().CurrentLevel, 0);
  EXPECT_EQ(Shown(3, 3), PictureColour(CellStardust));
  EXPECT_EQ(Shown(7, 7), PictureColour(CellEmpty));
  EXPECT_EQ(Child<QLineEdit>("PWEDIT")->text(), "Eins");
  SelectWithKeys(1);
  EXPECT_EQ(Shown(7, 7), PictureColour(CellStardust));
  EXPECT_EQ(Child<QSpinBox>("SprengEDIT")->value(), 5);
  EXPECT_EQ(Child<QLineEdit>("PWEDIT")->text(), "Zwei");
  EXPECT_TRUE(Model().Modified);

  {
    // The block ends the answerer's life before the next one is made, so each of them counts the
    // boxes of its own action.
    ModalAnswerer answers({Button::No});
    Action("Levelsammlung1")->trigger();
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].caption, "Frage");
    EXPECT_EQ(answers.boxes[0].text, SaveQuestion);
    EXPECT_EQ(answers.boxes[0].buttons, Button::Yes | Button::No);
    EXPECT_EQ(answers.boxes[0].icon, QMessageBox::NoIcon);
  }
  EXPECT_EQ(SelectorEntries(), QStringList{"Level1"});
  EXPECT_EQ(Model().LevelCount(), 1);
  EXPECT_EQ(Child<QLineEdit>("PWEDIT")->text(), "KometZ");
  EXPECT_EQ(Child<QSpinBox>("SprengEDIT")->value(), 0);
  EXPECT_EQ(Shown(0, 0), PictureColour(CellEarth));
  EXPECT_EQ(Shown(7, 7), PictureColour(CellEmpty));
  EXPECT_TRUE(Model().Modified);  // so the next close asks again

  {
    // Yes leads through the save dialog first. The saved collection is the fresh one with a single
    // level, and because it was saved, the one that replaces it starts with Modified false, unlike
    // after No above.
    ModalAnswerer answers({Button::Yes});
    saveAnswers = {File("neu.lvl")};
    Action("Levelsammlung1")->trigger();
    EXPECT_EQ(answers.boxes.size(), 1u);
  }
  EXPECT_FALSE(Model().Modified);
  EXPECT_EQ(ReadBack(File("neu.lvl")).size(), 1u);

  Type(Child("PWEDIT"), "nur getippt");
  ModalAnswerer answers({Button::No});
  Action("Levelsammlung1")->trigger();  // a typed password is a change too
  EXPECT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(Child<QLineEdit>("PWEDIT")->text(), "KometZ");
}

// The cases run in one window and build on each other. The first two leave it open and modified,
// No hides it and clears the flag, and the last one saves. That is why the form is shown again and
// painted on at the start of every round.
TEST_F(EditorWindowTest, TheCloseQueryAsksOnlyAfterPaintingAndHidesOnYesAndNo) {
  struct Case {
    Button answer;
    QString saveAnswer;
    bool hidden;
    bool modifiedAfter;
  };
  const QString path = File("zu.lvl");
  const Case cases[] = {
      {Button::Cancel, "", false, true},
      {Button::Yes, "", false, true},  // the save's dialog cancelled: the work stays open
      {Button::No, "", true, false},
      {Button::Yes, path, true, false},
  };
  for (const Case& test : cases) {
    form.show();
    Click(6, 6);
    // An answer is queued for Yes even when it is empty, since the save dialog opens then too and
    // is cancelled. For Cancel and No nothing is queued. The check that saveAnswers is empty at
    // the end proves that the dialog took its answer.
    if (!test.saveAnswer.isEmpty() || test.answer == Button::Yes) saveAnswers = {test.saveAnswer};
    ModalAnswerer answers({test.answer});
    form.close();
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, SaveQuestion);
    EXPECT_EQ(answers.boxes[0].buttons, Button::Yes | Button::No | Button::Cancel);
    EXPECT_EQ(form.isHidden(), test.hidden) << test.answer;
    EXPECT_EQ(Model().Modified, test.modifiedAfter) << test.answer;
    EXPECT_TRUE(saveAnswers.empty()) << test.answer;
  }
  EXPECT_EQ(ReadBack(path).size(), 1u);
  EXPECT_EQ(saveOffered.back(), "");  // the cancelled dialog chose nothing to offer

  form.show();
  ModalAnswerer none;
  // Called directly to see the result itself: true allows the close, and no box was needed for it.
  EXPECT_TRUE(form.FormCloseQuery());  // nothing painted since the save
  form.close();
  EXPECT_TRUE(none.boxes.empty());
  EXPECT_TRUE(form.isHidden());
  EXPECT_EQ(Shown(6, 6), PictureColour(CellStardust));  // hiding keeps the level
}

TEST_F(EditorWindowTest, SavesAndLadenGoThroughTheDialogsAndReadBack) {
  // The file on disk starts with nine levels and is saved over with two, so reading it back shows
  // whether the stored level count was brought up to date.
  LevelCollection nine(9, LevelEntry{SampleMap(), "Alt", 1, 2});
  const QString plain = File("sammlung.lvl");
  WriteFile(plain, WritePlainLevelFile(nine));
  Click(3, 3);
  Type(Child("PWEDIT"), "Erster");
  Action("Level1")->trigger();
  ClickPalette("Image3");
  Click(4, 4);
  Type(Child("EnergieEDIT"), "3");

  saveAnswers = {plain};
  {
    ModalAnswerer replace({Button::Yes});  // the file is not the collection's own
    Action("Speichern1")->trigger();
    ASSERT_EQ(replace.boxes.size(), 1u);
    EXPECT_EQ(replace.boxes[0].text, "Die Datei sammlung.lvl existiert bereits. Ersetzen?");
  }
  EXPECT_FALSE(Model().Modified);
  LevelCollection saved = ReadBack(plain);
  ASSERT_EQ(saved.size(), 2u);  // the sections of levels 3 to 9 stay but are not read
  EXPECT_EQ(saved[0].Password, "Erster");
  // Map digit 2 is the moon chosen with Image3.
  EXPECT_EQ(saved[1].Map[MapIndex(4, 4)], '2');
  EXPECT_EQ(saved[1].Fields, 3);

  const QString scrambled = File("geheim.lvl");
  Click(5, 5);
  saveAnswers = {scrambled};
  Action("VerschlsseltSpeichern1")->trigger();
  // The scrambled save is an export: the collection's plain file does not have the moon at (5, 5)
  // yet, so the work still counts as unsaved.
  EXPECT_TRUE(Model().Modified);
  std::string bytes;
  FileProblem error;
  ASSERT_TRUE(ReadWholeFile(scrambled.toStdString(), bytes, error));
  EXPECT_EQ(ReadScrambledLevelFile(bytes).levels[1].Map[MapIndex(5, 5)], '2');

  // One name for each of the two loads that follow. The first one has to ask about unsaved work,
  // the second one not, because the load itself cleared Modified.
  openAnswers = {plain, plain};
  {
    ModalAnswerer answers({Button::No});  // the painting after the plain save goes
    Action("Laden1")->trigger();
    EXPECT_EQ(answers.boxes.size(), 1u);
  }
  EXPECT_EQ(SelectorEntries(), (QStringList{"Level1", "Level2"}));
  EXPECT_EQ(Selector()->currentIndex(), 0);
  EXPECT_EQ(Child<QLineEdit>("PWEDIT")->text(), "Erster");
  EXPECT_EQ(Shown(3, 3), PictureColour(CellStardust));
  EXPECT_FALSE(Model().Modified);  // the collection is the file's
  {
    ModalAnswerer answers;  // a box nobody expects is answered and counted, not left hanging
    Action("Laden1")->trigger();
    EXPECT_TRUE(answers.boxes.empty());
  }
  // The first open dialog had no name to suggest, the second one suggested the file loaded before.
  EXPECT_EQ(openOffered, (std::vector<QString>{"", plain}));

  ModalAnswerer answers({Button::Ok});
  openAnswers = {scrambled};
  Action("Laden1")->trigger();
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].caption, "Fehler");
  EXPECT_EQ(answers.boxes[0].text, LoadFailure);
  EXPECT_EQ(answers.boxes[0].icon, QMessageBox::NoIcon);  // the editor's own box, no error box
}

TEST_F(EditorWindowTest, AFailedLadenKeepsSelectorGridFieldsAndModified) {
  Action("Level1")->trigger();
  Click(2, 2);
  Type(Child("PWEDIT"), "Bleibt");
  std::string badFirst = WritePlainLevelFile({{SampleMap(), "x", 0, 0}});
  // Offset 7 into the map, counted from 0, is the eighth cell of the first row, which the message
  // calls Zeile 1, Spalte 8.
  badFirst[badFirst.find(SampleMap()) + 7] = 'Q';
  WriteFile(File("schlecht.lvl"), badFirst);
  WriteFile(File("leer.lvl"), "[Anzahlen]\r\nLevel=0\r\n");

  const std::pair<const char*, QString> files[] = {
      {"schlecht.lvl",
       "Fehler beim Laden der Datei. Level 1 kann nicht angezeigt werden. Die Karte enthält in "
       "Zeile 1, Spalte 8 das Zeichen \"Q\", das keine Ziffer ist."},
      {"leer.lvl", LoadFailure},
      {"fehlt.lvl", "Die Datei „" + File("fehlt.lvl") +
                        "“ kann nicht geöffnet werden (Datei oder Ordner nicht gefunden)."},
  };
  for (const auto& [name, text] : files) {
    // No goes to the question about unsaved work and Ok to the error box. The same two boxes are
    // due for each file, because a failed load leaves Modified set.
    ModalAnswerer answers({Button::No, Button::Ok});
    openAnswers = {File(name)};
    Action("Laden1")->trigger();
    ASSERT_EQ(answers.boxes.size(), 2u) << name;
    EXPECT_EQ(answers.boxes[1].text, text) << name;
  }
  EXPECT_EQ(SelectorEntries(), (QStringList{"Level1", "Level2"}));
  EXPECT_EQ(Selector()->currentIndex(), 1);
  EXPECT_EQ(Child<QLineEdit>("PWEDIT")->text(), "Bleibt");
  EXPECT_EQ(Shown(2, 2), PictureColour(CellStardust));
  EXPECT_TRUE(Model().Modified);
  ModalAnswerer answers({Button::No});
  // The question was answered with No before this dialog was cancelled, and the work is still
  // there and still modified. Answering No throws nothing away by itself; a load that succeeds
  // does.
  openAnswers = {""};
  Action("Laden1")->trigger();  // cancelled: nothing at all
  EXPECT_EQ(Model().LevelCount(), 2);
  EXPECT_TRUE(Model().Modified);
}

TEST_F(EditorWindowTest, VerschluesseltLadenOnlySaysItIsSwitchedOff) {
  ModalAnswerer answers({Button::Ok});
  Action("Verschlsseltladen1")->trigger();
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].caption, "Fehler");
  EXPECT_EQ(answers.boxes[0].text, "Tut mir leid, diese Funktion ist natürlich abgeschaltet!");
  // The notice replaces the whole action, so no open dialog came up before it.
  EXPECT_TRUE(openOffered.empty());
}

TEST_F(EditorWindowTest, SwitchingToABadMapOffersANewMapAndStaysOnNein) {
  // The second map has 5 characters where 20 times 12, that is 240, are needed. Loading succeeds
  // all the same, since the first level can be shown; the bad map matters when that level is
  // switched to. The 7 is the count of energy fields, which the end of the test looks for.
  std::string file = WritePlainLevelFile({{SampleMap(), "a", 0, 0}, {"12345", "b", 7, 0}});
  WriteFile(File("zwei.lvl"), file);
  openAnswers = {File("zwei.lvl")};
  Action("Laden1")->trigger();
  Click(8, 8);
  {
    ModalAnswerer answers({Button::No});
    Selector()->setFocus();
    QTest::keyClick(Selector(), Qt::Key_Down);
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].caption, "Frage");
    EXPECT_EQ(answers.boxes[0].text,
              "Level 2 kann nicht angezeigt werden. Die Karte hat 5 statt 240 Zeichen.\n\nSoll "
              "die Karte durch die eines neuen Levels ersetzt werden?");
    EXPECT_EQ(answers.boxes[0].buttons, Button::Yes | Button::No);
  }
  // After No the selector has to go back to the level that is still shown, and the bad map stays
  // in the collection as it was read.
  EXPECT_EQ(Selector()->currentIndex(), 0);
  EXPECT_EQ(Model().CurrentLevel, 0);
  EXPECT_EQ(Shown(8, 8), PictureColour(CellStardust));
  EXPECT_EQ(Model().EditorLevels[1].Map, "12345");

  ModalAnswerer answers({Button::Yes});
  // The selector kept the focus, so the same key tries the same switch again. Yes replaces the map
  // alone: the password and the count of fields still come from the file.
  QTest::keyClick(Selector(), Qt::Key_Down);
  EXPECT_EQ(Selector()->currentIndex(), 1);
  EXPECT_EQ(Model().CurrentLevel, 1);
  EXPECT_EQ(Shown(0, 0), PictureColour(CellEarth));
  EXPECT_EQ(Shown(8, 8), PictureColour(CellEmpty));
  EXPECT_EQ(Child<QLineEdit>("PWEDIT")->text(), "b");
  EXPECT_EQ(Child<QSpinBox>("EnergieEDIT")->value(), 7);
  EXPECT_TRUE(Model().Modified);
}

// Leaving the text field and pressing Return are both tried, as either could take the typed text
// over. A name without an entry must change no level, and the selector shows the current level's
// name again.
TEST_F(EditorWindowTest, SelectorTextThatNamesNoEntryTouchesNothing) {
  Action("Level1")->trigger();
  Click(8, 8);
  const LevelCollection before = Model().EditorLevels;
  Type(Selector(), "Level7");
  QTest::keyClick(Selector(), Qt::Key_Return);
  Child("PWEDIT")->setFocus();
  EXPECT_EQ(Model().EditorLevels, before);
  EXPECT_EQ(Model().CurrentLevel, 1);
  EXPECT_EQ(Selector()->currentText(), "Level2");
  EXPECT_EQ(Shown(8, 8), PictureColour(CellStardust));

  Type(Selector(), "Level1");  // a typed name that exists switches to it
  QTest::keyClick(Selector(), Qt::Key_Return);
  EXPECT_EQ(Model().CurrentLevel, 0);
  EXPECT_EQ(Shown(8, 8), PictureColour(CellEmpty));
}

// Does something to the first message box that opens while it lives instead of answering it.
class MessageBoxDismissal {
 public:
  // The action under test does not return while its box is open, so the box has to be dealt with
  // from inside the box's own event loop. The timer does that, looking for a message box every 5
  // milliseconds.
  explicit MessageBoxDismissal(std::function<void(QMessageBox*)> dismiss)
      : dismiss_(std::move(dismiss)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // The timer goes on ticking, so `seen` limits the reaction to one box. It is set before
      // dismiss_ is called, so a tick that comes in while the box is being closed does not start
      // over.
      if (!box || seen) return;
      seen = true;
      dismiss_(box);
    });
    timer_.start(5);
  }
  // Lets a test tell a box that was dismissed from one that never opened, where the collection
  // would be kept for the wrong reason.
  bool seen = false;

 private:
  // Declared before the timer, so it is built first and destroyed last, and the timer's callback
  // cannot meet a function that is already gone.
  std::function<void(QMessageBox*)> dismiss_;
  QTimer timer_;
};

// Nein on this question replaces the collection without saving. Escape and the close box are no
// such answer, so they must not be taken for it: both levels, the painted cell and Modified have
// to survive.
TEST_F(EditorWindowTest, EscapeAndTheCloseBoxOnTheNewCollectionQuestionKeepTheCollection) {
  Action("Level1")->trigger();
  Click(5, 5);
  const std::function<void(QMessageBox*)> dismissals[] = {
      [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
      [](QMessageBox* box) { box->close(); },
  };
  for (const auto& dismiss : dismissals) {
    MessageBoxDismissal dismissal(dismiss);
    Action("Levelsammlung1")->trigger();
    EXPECT_TRUE(dismissal.seen);
    EXPECT_EQ(SelectorEntries(), (QStringList{"Level1", "Level2"}));
    EXPECT_EQ(Model().LevelCount(), 2);
    EXPECT_EQ(Shown(5, 5), PictureColour(CellStardust));
    EXPECT_TRUE(Model().Modified);
  }
}

// Ja saves first, and the new collection comes only when that save went through: a cancelled
// dialog or a write that fails keeps the collection.
TEST_F(EditorWindowTest, JaOnTheNewCollectionQuestionGoesOnOnlyAfterASave) {
  // A folder of that name makes the save to File("ordner") fail, since a folder cannot be written
  // as a file.
  QDir().mkdir(File("ordner"));
  struct Case {
    QString saveAnswer;
    bool replaced;
  };
  // Each round appends a level first, and the two failed saves keep what is there. So the
  // collection grows to 2, then 3, then 4 levels, and gesichert.lvl is expected to hold 4.
  for (const Case& test :
       {Case{"", false}, Case{File("ordner"), false}, Case{File("gesichert.lvl"), true}}) {
    Action("Level1")->trigger();
    Click(5, 5);
    const QStringList before = SelectorEntries();
    saveAnswers = {test.saveAnswer};
    ModalAnswerer answers({Button::Yes, Button::Ok});  // Ok: the error box of a failed save
    Action("Levelsammlung1")->trigger();
    EXPECT_TRUE(saveAnswers.empty()) << test.saveAnswer.toStdString();
    EXPECT_EQ(SelectorEntries(), test.replaced ? QStringList{"Level1"} : before);
    EXPECT_EQ(Shown(5, 5), PictureColour(test.replaced ? CellEmpty : CellStardust));
    EXPECT_EQ(Model().Modified, !test.replaced);
  }
  EXPECT_EQ(ReadBack(File("gesichert.lvl")).size(), 4u);
}

TEST_F(EditorWindowTest, ChangingACountOrThePasswordIsAChangeThatClosingAsksAbout) {
  Action("Level1")->trigger();  // showing a level's fields is no change
  EXPECT_FALSE(Model().Modified);
  // One edit for each field, with the energy count changed by an arrow key instead of typing. No
  // on closing clears Modified and hides the form, so each edit is judged on its own once the form
  // is shown again.
  const std::function<void()> edits[] = {
      [this] { Type(Child("PWEDIT"), "Neu"); },
      [this] { Type(Child("SprengEDIT"), "4"); },
      [this] {
        Child("EnergieEDIT")->setFocus();
        QTest::keyClick(Child("EnergieEDIT"), Qt::Key_Up);
      },
  };
  for (const auto& edit : edits) {
    edit();
    EXPECT_TRUE(Model().Modified);
    ModalAnswerer answers({Button::No});
    form.close();
    EXPECT_EQ(answers.boxes.size(), 1u);
    EXPECT_FALSE(Model().Modified);
    form.show();
  }
}

TEST_F(EditorWindowTest, LadenWithUnsavedChangesAsksFirst) {
  WriteFile(File("andere.lvl"), WritePlainLevelFile({{SampleMap(), "Andere", 0, 0}}));
  struct Case {
    Button answer;
    QString saveAnswer;  // the save's dialog, when Ja asks for it
    bool loaded;
  };
  const Case cases[] = {
      {Button::Cancel, "", false},
      {Button::Yes, "", false},  // the save's dialog cancelled: the work stays
      {Button::Yes, File("gesichert.lvl"), true},
      {Button::No, "", true},
  };
  for (const Case& test : cases) {
    Type(Child("PWEDIT"), "Ungesichert");
    Click(6, 6);
    if (test.answer == Button::Yes) saveAnswers = {test.saveAnswer};
    // The open dialog may come up just for the cases that load. openAnswers being empty at the end
    // shows that it did, and the two entries in openOffered show that the refused cases never
    // reached it.
    if (test.loaded) openAnswers = {File("andere.lvl")};
    ModalAnswerer answers({test.answer});
    Action("Laden1")->trigger();
    ASSERT_EQ(answers.boxes.size(), 1u) << test.answer;
    EXPECT_EQ(answers.boxes[0].text, SaveQuestion);
    EXPECT_EQ(answers.boxes[0].buttons, Button::Yes | Button::No | Button::Cancel);
    EXPECT_EQ(Child<QLineEdit>("PWEDIT")->text(), test.loaded ? "Andere" : "Ungesichert");
    EXPECT_EQ(Model().Modified, !test.loaded) << test.answer;
    EXPECT_TRUE(saveAnswers.empty() && openAnswers.empty()) << test.answer;
  }
  EXPECT_EQ(ReadBack(File("gesichert.lvl"))[0].Password, "Ungesichert");
  EXPECT_EQ(openOffered.size(), 2u);  // no dialog opened before the work was safe
}

TEST_F(EditorWindowTest, TheTwoSavesRememberTheirFilesApart) {
  const QString plain = File("klar.lvl");
  const QString scrambled = File("geheim.lvl");
  // The answers are used up in the order of the saves below. The second save of each kind writes
  // over its own file, so no question is due and no ModalAnswerer is needed.
  saveAnswers = {plain, scrambled, scrambled, plain};
  for (const char* save :
       {"Speichern1", "VerschlsseltSpeichern1", "VerschlsseltSpeichern1", "Speichern1"}) {
    Action(save)->trigger();
  }
  EXPECT_EQ(saveOffered, (std::vector<QString>{"", "", scrambled, plain}));
}

// The loaded password holds an Ä, which the filter would not let anyone type. The filter must
// therefore judge the characters typed and not the whole text. Traced: "Äxy" loses y and gains z
// to become "Äxz"; then Delete at the start removes the Ä and "(" is put in, giving "(xz".
TEST_F(EditorWindowTest, ThePasswordFilterHoldsAfterALoadedPasswordWithOtherCharacters) {
  WriteFile(File("umlaut.lvl"), WritePlainLevelFile({{SampleMap(), "\xC4xy", 0, 0}}));
  openAnswers = {File("umlaut.lvl")};
  Action("Laden1")->trigger();
  auto* password = Child<QLineEdit>("PWEDIT");
  EXPECT_EQ(password->text(), "Äxy");
  password->setFocus();
  QTest::keyClick(password, Qt::Key_End);
  QTest::keyClicks(password, "ÄÖ");
  QTest::keyClick(password, Qt::Key_Backspace);
  QTest::keyClicks(password, "Äz");
  EXPECT_EQ(password->text(), "Äxz");
  QTest::keyClick(password, Qt::Key_Home);
  QTest::keyClick(password, Qt::Key_Delete);
  QTest::keyClicks(password, "Ä(");
  EXPECT_EQ(password->text(), "(xz");
}

// --- Shortcuts and the level selector's context menu. ---

class EditorCommandsTest : public EditorWindowTest {
 protected:
  // Focus and shortcuts need an active window, which the base set-up does not wait for here. A
  // failed ASSERT_TRUE in SetUp makes GoogleTest skip the test body.
  void SetUp() override {
    EditorWindowTest::SetUp();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // A shortcut pressed while `focus` has the keyboard.
  void Shortcut(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    form.activateWindow();  // a message box closed just now may have had it
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    focus->setFocus();
    QTest::keyClick(focus, key, modifiers);
  }
  // A QLineEdit has an undo of its own on the same keys. Passing a text field here checks that the
  // editor's history gets them nevertheless.
  void Undo(QWidget* focus) { Shortcut(focus, Qt::Key_Z, Qt::ControlModifier); }
  // Right click on the selector's text field, then a click on the entry of the menu shown.
  void ChooseFromLevelMenu(const char* entry) {
    // `entry` is the object name of the action, not its caption. The entry has to be enabled
    // before the click, because a click on a disabled one does nothing and the test would fail
    // later with no hint of the cause.
    OpenLevelMenu();
    auto* menu = Child<QMenu>("LevelMenu");
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QAction* action = menu->findChild<QAction*>(entry);
    ASSERT_TRUE(action && action->isEnabled()) << entry;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  }
  // What a right click on the selector's text field sends.
  void OpenLevelMenu() {
    // The event goes to the line edit inside the selector, since that is the widget under the
    // pointer when the text is right clicked.
    QLineEdit* field = Selector()->lineEdit();
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
  }
  // Reads the state as it is at the moment, so the menu has to be opened first, as the tests below
  // do. `entry` must exist in the menu, since the pointer found is not checked.
  bool LevelMenuEntryEnabled(const char* entry) {
    return Child<QMenu>("LevelMenu")->findChild<QAction*>(entry)->isEnabled();
  }
  QString Password() { return Child<QLineEdit>("PWEDIT")->text(); }
};

// Three steps are recorded: a click, a stroke over two cells and the typing. Undo takes them back
// in reverse order, a stroke as a whole. Redo is tried with both of its shortcuts, Ctrl+Y and
// Ctrl+Shift+Z.
TEST_F(EditorCommandsTest, UndoAndRedoGoStepByStepAlsoFromTheTextFields) {
  Click(4, 4);
  Press(CellPoint(5, 5));
  Move(CellPoint(6, 5), Qt::LeftButton);
  Release(CellPoint(6, 5));
  Type(Child("PWEDIT"), "Neu");

  Undo(Child("PWEDIT"));  // the typing still going on is the last step
  EXPECT_EQ(Password(), "KometZ");
  EXPECT_EQ(Shown(6, 5), PictureColour(CellStardust));
  Undo(Child("SprengEDIT"));  // the whole stroke
  EXPECT_EQ(Shown(5, 5), PictureColour(CellEmpty));
  EXPECT_EQ(Shown(6, 5), PictureColour(CellEmpty));
  EXPECT_EQ(Shown(4, 4), PictureColour(CellStardust));
  Undo(PaintBox());
  EXPECT_EQ(Shown(4, 4), PictureColour(CellEmpty));
  // Modified is not just raised by edits but follows the history: the undone state equals the
  // starting one, and redoing sets the flag again.
  EXPECT_FALSE(Model().Modified);  // back at the start, which needs no saving

  Shortcut(PaintBox(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Shown(4, 4), PictureColour(CellStardust));
  EXPECT_TRUE(Model().Modified);
  Shortcut(Child("PWEDIT"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Shown(6, 5), PictureColour(CellStardust));
  Shortcut(Child("EnergieEDIT"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Password(), "Neu");
}

TEST_F(EditorCommandsTest, ShiftAndADragFillARectangleShownWhileDraggedAndUndoneAtOnce) {
  ClickPalette("Image5");
  QTest::mousePress(PaintBox(), Qt::LeftButton, Qt::ShiftModifier, CellPoint(5, 4));
  Move(CellPoint(0, 0), Qt::LeftButton);  // over the earth and the player
  // A preview until the release, drawn so that it is neither the wall nor what lies there.
  EXPECT_NE(Shown(3, 2), PictureColour(CellWall));
  EXPECT_NE(Shown(3, 2), PictureColour(CellEmpty));
  EXPECT_EQ(Model().EditorGrid(3, 2), CellEmpty);
  // The rectangle shrinks from the corner (0, 0) to (2, 1). The cells that fall out of it, among
  // them the player's, must be drawn again as they are in the grid.
  Move(CellPoint(2, 1), Qt::LeftButton);
  EXPECT_EQ(Shown(1, 0), PictureColour(CellPlayer));
  EXPECT_EQ(Shown(1, 1), PictureColour(CellEmpty));
  QTest::mouseRelease(PaintBox(), Qt::LeftButton, Qt::ShiftModifier, CellPoint(2, 1));
  EXPECT_EQ(Shown(3, 2), PictureColour(CellWall));
  EXPECT_EQ(Shown(5, 4), PictureColour(CellWall));
  // Columns 2 to 5 and rows 1 to 4 are filled, 16 cells in all. The loops look at least one cell
  // further on every side, so a rectangle that is too large shows up as well.
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 7; ++r) {
      const bool filled = c >= 2 && c <= 5 && r >= 1 && r <= 4;
      EXPECT_EQ(Model().EditorGrid(c, r) == CellWall, filled) << c << "," << r;
    }
  }
  EXPECT_TRUE(Model().Modified);
  Undo(PaintBox());
  EXPECT_EQ(Shown(2, 1), PictureColour(CellEmpty));
  EXPECT_EQ(Shown(5, 4), PictureColour(CellEmpty));
}

TEST_F(EditorCommandsTest, QuickSaveWritesWhereTheCollectionCameFromWithoutADialog) {
  const QString first = File("erst.lvl");
  saveAnswers = {first};
  Click(3, 3);
  Shortcut(PaintBox(), Qt::Key_S, Qt::ControlModifier);  // the first time with the dialog
  EXPECT_EQ(saveOffered.size(), 1u);
  // The map is stored row by row with 20 cells each, so column 3 of row 3 is at 3 * 20 + 3 = 63.
  // Digit 1 is stardust.
  EXPECT_EQ(ReadBack(first)[0].Map[3 * 20 + 3], '1');
  Click(4, 3);
  Shortcut(Child("PWEDIT"), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saveOffered.size(), 1u);
  EXPECT_EQ(ReadBack(first)[0].Map[3 * 20 + 4], '1');
  EXPECT_FALSE(Model().Modified);

  QDir().mkdir(File("ordner"));
  const QString loaded = File("ordner/geladen.lvl");
  WriteFile(loaded, WritePlainLevelFile({{SampleMap(), "Geladen", 0, 0}}));
  openAnswers = {loaded};
  Action("Laden1")->trigger();
  Click(9, 9);
  {
    ModalAnswerer answers({Button::Ok});
    // The folder fehlt does not exist, so this save fails. The collection must keep geladen.lvl as
    // its file and not adopt the name that could not be written.
    saveAnswers = {File("fehlt/x.lvl")};
    Action("Speichern1")->trigger();  // fails: the quick save keeps its file
    EXPECT_EQ(answers.boxes.size(), 1u);
  }
  EXPECT_TRUE(Model().Modified);
  Shortcut(PaintBox(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadBack(loaded)[0].Map[9 * 20 + 9], '1');
  EXPECT_FALSE(Model().Modified);

  // Takes the folder away from under the collection's file, so the quick save has a target it
  // cannot write. The work stays modified, and after the folder is back the same shortcut works
  // without asking for a name.
  ASSERT_TRUE(QDir(File("ordner")).removeRecursively());
  Click(10, 9);
  {
    ModalAnswerer answers({Button::Ok});
    Shortcut(PaintBox(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].caption, "Quorbel");  // the error box of "Speichern"
    EXPECT_EQ(answers.boxes[0].icon, QMessageBox::Critical);
  }
  EXPECT_TRUE(Model().Modified);
  QDir().mkdir(File("ordner"));
  Shortcut(PaintBox(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadBack(loaded)[0].Map[10 * 20 + 9], '1');
  EXPECT_FALSE(Model().Modified);
  EXPECT_EQ(saveOffered.size(), 2u);
}

// The link holds the shown level as painted, with the page's address in front when it is set.
TEST_F(EditorCommandsTest, LinkKopierenCopiesTheShownLevelAsALink) {
  Click(7, 7);
  for (const std::string page : {"", "http://127.0.0.1:8000/"}) {
    if (page.empty()) {
      unsetenv("QUORBEL_WEB_URL");
    } else {
      setenv("QUORBEL_WEB_URL", page.c_str(), 1);
    }
    // Emptied in each round, so a link left from the round before cannot pass for the new one.
    QGuiApplication::clipboard()->clear();
    ChooseFromLevelMenu("LinkKopieren");
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    ASSERT_EQ(copied.substr(0, page.size()), page);
    // What follows the address in front must decode by itself into a plain level file that holds
    // one level, the one on show.
    const auto bytes = ReadLevelLink(copied.substr(page.size()));
    ASSERT_TRUE(bytes) << copied;
    const LevelCollection linked = ReadPlainLevelFile(*bytes).levels;
    ASSERT_EQ(linked.size(), 1u);
    // The map holds each kind as its digit, hence the sum with the character 0.
    EXPECT_EQ(linked[0].Map[MapIndex(7, 7)], '0' + CellStardust);
    EXPECT_EQ(linked[0].Password, "KometZ");
  }
  // The environment belongs to the whole process, so the variable is taken out again for the tests
  // that run after this one.
  unsetenv("QUORBEL_WEB_URL");
}

// A new collection has no file: its first quick save asks for one and never writes over the
// file of the collection before it.
TEST_F(EditorCommandsTest, QuickSaveOfANewCollectionAsksForAFile) {
  const QString old = File("alt.lvl");
  saveAnswers = {old};
  Action("Level1")->trigger();
  Shortcut(PaintBox(), Qt::Key_S, Qt::ControlModifier);
  const LevelCollection saved = ReadBack(old);
  ASSERT_EQ(saved.size(), 2u);
  Action("Levelsammlung1")->trigger();  // saved: no question
  Click(3, 3);
  // The dialog is expected and cancelled. Nothing is written, which the comparison with the old
  // file and the Modified flag confirm.
  saveAnswers = {""};
  Shortcut(PaintBox(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saveOffered.size(), 2u);
  EXPECT_EQ(ReadBack(old), saved);
  EXPECT_TRUE(Model().Modified);
}

// The copy is placed after its original and shown, with the password of a new second level.
// Painting (8, 8) on the copy alone gives the two levels a mark to be told apart by, which the
// moves, the deletion and the undo then use.
TEST_F(EditorCommandsTest, TheSelectorsContextMenuDuplicatesDeletesAndMovesLevels) {
  Click(7, 7);
  ChooseFromLevelMenu("LevelDuplizieren");
  EXPECT_EQ(SelectorEntries(), (QStringList{"Level1", "Level2"}));
  EXPECT_EQ(Selector()->currentIndex(), 1);
  EXPECT_EQ(Password(), "Komet2");
  EXPECT_EQ(Shown(7, 7), PictureColour(CellStardust));

  Click(8, 8);  // only on the copy
  ChooseFromLevelMenu("LevelNachVorn");
  EXPECT_EQ(Selector()->currentIndex(), 0);
  EXPECT_EQ(Password(), "Komet2");
  // Moving forward swapped the two, so the original is now the second level and the copy, still
  // shown, the first.
  EXPECT_EQ(Model().EditorLevels[1].Password, "KometZ");
  OpenLevelMenu();
  EXPECT_FALSE(LevelMenuEntryEnabled("LevelNachVorn"));  // the first level
  EXPECT_TRUE(LevelMenuEntryEnabled("LevelNachHinten"));
  // An open popup menu takes the mouse and the keys, so it is closed before the next step.
  Child<QMenu>("LevelMenu")->close();

  {
    // The first deletion is declined and the second confirmed. Both ask about level 1, which is
    // the copy by now, so the original with KometZ is left.
    ModalAnswerer answers({Button::No, Button::Yes});
    ChooseFromLevelMenu("LevelLoeschen");
    ChooseFromLevelMenu("LevelLoeschen");
    ASSERT_EQ(answers.boxes.size(), 2u);
    EXPECT_EQ(answers.boxes[0].caption, "Frage");
    EXPECT_EQ(answers.boxes[0].text, "Wollen Sie Level 1 löschen?");
    EXPECT_EQ(answers.boxes[0].buttons, Button::Yes | Button::No);
  }
  EXPECT_EQ(SelectorEntries(), QStringList{"Level1"});
  EXPECT_EQ(Password(), "KometZ");
  EXPECT_EQ(Shown(8, 8), PictureColour(CellEmpty));
  EXPECT_TRUE(Model().Modified);
  OpenLevelMenu();
  for (const char* entry : {"LevelLoeschen", "LevelNachVorn", "LevelNachHinten"}) {
    EXPECT_FALSE(LevelMenuEntryEnabled(entry)) << entry;  // the only level stays
  }
  Child<QMenu>("LevelMenu")->close();

  Undo(PaintBox());  // the deletion
  EXPECT_EQ(SelectorEntries(), (QStringList{"Level1", "Level2"}));
  EXPECT_EQ(Password(), "Komet2");
  EXPECT_EQ(Shown(8, 8), PictureColour(CellStardust));
}

// Stands in for the game and notes what it is handed. The collection is copied, so it can be
// compared after the call has returned.
class FakeRunner : public LevelTestRunner {
 public:
  LevelCollection levels;
  // A value of -1 means that no test run was started; 0 would not do, since it is the index of the
  // first level.
  int levelNo = -1, levelCount = -1, fronts = 0;
  void Leveltesten(const LevelCollection& handed, int no, int count) override {
    levels = handed;
    levelNo = no;
    levelCount = count;
  }
  void BringGameToFront() override { ++fronts; }
  // Plays nothing and never calls the function passed for the end, so a test that waits for a tape
  // to finish would need a different runner.
  void PlayTape(const LevelCollection&, int, const std::string&, ReplaySpeed,
                std::function<void()>) override {}
};

TEST_F(EditorWindowTest, TestRunsHandTheShownLevelToTheGame) {
  FakeRunner runner;
  // The runner lives on the test's stack and ends before the form does, so the window may call it
  // just while the test body runs.
  form.SetTestRunner(&runner);
  for (int k = 0; k < 4; ++k) Action("Level1")->trigger();
  SelectWithKeys(2);
  Click(9, 9);
  Type(Child("PWEDIT"), "DreiDrei");
  Action("NurdiesesLevel1")->trigger();
  // For a single level both numbers are its index counted from 0, here 2 for the third level. The
  // run of all levels below passes 0 as the start and 5, the number of levels, as the count. The
  // edits still open on screen are in the handed collection.
  EXPECT_EQ(std::tie(runner.levelNo, runner.levelCount, runner.fronts), std::make_tuple(2, 2, 1));
  ASSERT_EQ(runner.levels.size(), 5u);
  EXPECT_EQ(runner.levels[2].Password, "DreiDrei");
  EXPECT_EQ(runner.levels[2].Map[MapIndex(9, 9)], '1');
  Action("AlleLEvel1")->trigger();
  EXPECT_EQ(std::tie(runner.levelNo, runner.levelCount), std::make_tuple(0, 5));
}

// --- The designer's tools and the status line. ---

class EditorDesignerTest : public EditorCommandsTest {
 protected:
  // A label of the status line, once the event loop has shown the changes.
  QString Status(const char* label) {
    QCoreApplication::processEvents();
    return Child<QLabel>(label)->text();
  }
  // Moves without a button, which paints nothing. It sets the cell that the status line names and
  // where paste and fill by key begin.
  void Hover(int c, int r) { Move(CellPoint(c, r), Qt::NoButton); }
  // Sends the key to whatever widget has the focus, without changing it, unlike Shortcut. So these
  // calls also check that the action before left the focus in the right place.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
};

// Keys typed while painting went to the field that had the focus before.
TEST_F(EditorDesignerTest, AClickOnTheGridOrThePaletteTakesTheKeysFromTheFields) {
  Type(Child("PWEDIT"), "Komet");
  Type(Child("SprengEDIT"), "4");
  // The empty name stands for a click on the grid. For the palette picture the focus is first put
  // back into a field, or the click on the grid would already have done the work.
  for (const char* picture : {"", "Image4"}) {
    if (*picture) {
      Child("SprengEDIT")->setFocus();
      ClickPalette(picture);
    } else {
      Click(3, 3);
    }
    EXPECT_EQ(QApplication::focusWidget(), PaintBox()) << picture;
    // Of these keys just the digits mean something to the grid: 1 chooses stardust, then 0 the
    // player, which is the kind expected after the loop.
    QTest::keyClicks(QApplication::focusWidget(), "Zw1q0");
  }
  EXPECT_EQ(Password(), "Komet");
  EXPECT_EQ(Child<QSpinBox>("SprengEDIT")->text(), "4");
  // The digits chose the palette's kind of that map digit, and moved the marker under it.
  EXPECT_EQ(Model().SelectedKind, CellPlayer);
  EXPECT_EQ(Child("cursorIMG")->x(), 16);
  // The keys and where the marker has to stand: 176 is the sun, 96 the free cell and 256 the moon.
  const std::pair<int, int> digits[] = {{Qt::Key_3, 176}, {Qt::Key_5, 96}, {Qt::Key_2, 256}};
  for (const auto& [key, left] : digits) {
    Key(key);
    EXPECT_EQ(Model().SelectedKind, key - Qt::Key_0);
    EXPECT_EQ(Child("cursorIMG")->x(), left);
  }
  Key(Qt::Key_7);  // no palette picture paints charges
  EXPECT_EQ(Model().SelectedKind, CellMoon);
  EXPECT_TRUE(Child("Image3")->toolTip().endsWith("Taste 2"));
}

TEST_F(EditorDesignerTest, TheStatusLineShowsFileCellAndCountsAndOnlyAddsItsHeight) {
  EXPECT_EQ(form.height(), form.menuBar()->height() + 479 + form.statusBar()->height());
  EXPECT_EQ(Status("DateiLBL"), "Neue Levelsammlung");
  ClickPalette("Image4");
  Click(4, 2);
  Hover(4, 2);
  EXPECT_EQ(Status("DateiLBL"), "Neue Levelsammlung *");
  EXPECT_EQ(Status("FeldLBL"), "Spalte 5, Zeile 3: Sonne");
  // A level has 240 cells; the earth, the player and the one sun leave 237 free. The cell's column
  // and row are shown counted from 1, so (4, 2) reads as 5 and 3.
  EXPECT_EQ(Status("AnzahlLBL"), "Sonnen: 1, Monde: 0, frei: 237");
  saveAnswers = {File("tour.lvl")};
  Shortcut(PaintBox(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Status("DateiLBL"), "tour.lvl");
  Type(Child("PWEDIT"), "x");
  EXPECT_EQ(Status("DateiLBL"), "tour.lvl *");
  Undo(PaintBox());
  EXPECT_EQ(Status("DateiLBL"), "tour.lvl");
  // The event is made by hand, since no real pointer leaves the paint box here. Without a cell
  // under the pointer the label has to be empty.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(PaintBox(), &leave);
  EXPECT_EQ(Status("FeldLBL"), "");
}

// The overwrite trap: after a new collection Return in the save dialog replaced the old
// collection's file, and the scrambled save replaced a plain file, without a word.
TEST_F(EditorDesignerTest, ASaveOverAnotherFileAsksAndNeinKeepsIt) {
  const QString tour = File("tour.lvl");
  saveAnswers = {tour};
  Action("Speichern1")->trigger();
  const LevelCollection old = ReadBack(tour);
  Action("Levelsammlung1")->trigger();
  Click(6, 6);
  // Neither kind of save owns tour.lvl after the new collection, so both must ask, and a plain
  // file is protected from the scrambled save as well.
  for (const char* save : {"Speichern1", "VerschlsseltSpeichern1"}) {
    saveAnswers = {tour};
    ModalAnswerer answers({Button::No});
    Action(save)->trigger();
    EXPECT_EQ(saveOffered.back(), "") << save;  // no old name filled in
    ASSERT_EQ(answers.boxes.size(), 1u) << save;
    EXPECT_EQ(answers.boxes[0].text, "Die Datei tour.lvl existiert bereits. Ersetzen?");
    EXPECT_EQ(answers.boxes[0].buttons, Button::Yes | Button::No);
  }
  EXPECT_EQ(ReadBack(tour), old);
  EXPECT_TRUE(Model().Modified);
  saveAnswers = {tour};
  {
    ModalAnswerer answers({Button::Yes});
    Action("Speichern1")->trigger();
  }
  EXPECT_EQ(ReadBack(tour)[0].Map[MapIndex(6, 6)], '1');
  saveAnswers = {tour};
  ModalAnswerer none;  // its own file now: no question
  Action("Speichern1")->trigger();
  EXPECT_TRUE(none.boxes.empty());
}

TEST_F(EditorDesignerTest, JaOnTheCloseQuestionSavesToTheCollectionsFileWithoutADialog) {
  const QString loaded = File("geladen.lvl");
  WriteFile(loaded, WritePlainLevelFile({{SampleMap(), "Geladen", 0, 0}}));
  openAnswers = {loaded};
  Action("Laden1")->trigger();
  Click(9, 9);
  ModalAnswerer answers({Button::Yes});
  form.close();
  EXPECT_TRUE(form.isHidden());
  EXPECT_EQ(ReadBack(loaded)[0].Map[MapIndex(9, 9)], '1');
  // The collection came from a file, so Yes writes there at once. A collection without a file goes
  // through the save dialog, as the earlier close test shows.
  EXPECT_EQ(saveOffered.size(), 0u);
}

TEST_F(EditorDesignerTest, FileDialogsOpenInTheCollectionsFolderOrTheLastOne) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QDir().mkdir(File("ordner"));
  const QString loaded = File("ordner/geladen.lvl");
  WriteFile(loaded, WritePlainLevelFile({{SampleMap(), "Geladen", 0, 0}}));
  openAnswers = {loaded};
  Action("Laden1")->trigger();
  // Even a cancelled dialog notes the folder it was opened in, which is all this step is for.
  saveAnswers = {""};
  Action("VerschlsseltSpeichern1")->trigger();
  saveAnswers = {File("woanders.lvl")};
  Action("Speichern1")->trigger();  // the collection's file is now woanders.lvl
  Action("Levelsammlung1")->trigger();
  saveAnswers = {""};
  Action("Speichern1")->trigger();
  // In order: the load before any file is known opens in the documents folder, or the home folder
  // if the system names none. Both saves then open beside the loaded file. After the new
  // collection there is no file to go by, so the folder used last, that of woanders.lvl, is
  // offered.
  EXPECT_EQ(foldersOffered, (std::vector<QString>{
                                documents.isEmpty() ? QDir::homePath() : documents, File("ordner"),
                                File("ordner"), QString::fromStdString(folder.Path().string())}));
  EXPECT_NE(foldersOffered[0], QDir::currentPath());
}

TEST_F(EditorDesignerTest, SelectionCopyPasteIntoAnotherLevelFillAndLinesByMouseAndKeys) {
  ClickPalette("Image4");
  Click(3, 3);
  ClickPalette("Image3");
  Click(4, 3);
  QTest::mousePress(PaintBox(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier,
                    CellPoint(3, 3));
  Move(CellPoint(4, 3), Qt::LeftButton);
  QTest::mouseRelease(PaintBox(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier,
                      CellPoint(4, 3));
  EXPECT_EQ(Model().EditorGrid(3, 3), CellSun);  // a selection changes no cell
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(form.statusBar()->currentMessage(), "Auswahl kopiert.");
  // The copied block has to outlast the switch to another level; the append also leaves the first
  // level's cells out of the undo steps checked below.
  Action("Level1")->trigger();
  // The pointer's cell becomes the upper left corner of the pasted block, so the sun lands on (10,
  // 8) and the moon to its right on (11, 8).
  Hover(10, 8);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Shown(10, 8), PictureColour(CellSun));
  EXPECT_EQ(Shown(11, 8), PictureColour(CellMoon));
  ClickPalette("Image5");
  Hover(0, 5);
  Key(Qt::Key_F);  // the free cells all round, up to the pasted ones, the player and the earth
  EXPECT_EQ(Shown(19, 11), PictureColour(CellWall));
  EXPECT_EQ(Shown(10, 8), PictureColour(CellSun));
  ClickPalette("Image9");
  Click(2, 2);
  // Ctrl and a click draw a line from the cell painted last, (2, 2), to this one. The free cells
  // of the line stand out against the wall that the fill has put all round.
  QTest::mouseClick(PaintBox(), Qt::LeftButton, Qt::ControlModifier, CellPoint(6, 2));
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(Shown(c, 2), PictureColour(CellEmpty)) << c;
  EXPECT_EQ(Shown(7, 2), PictureColour(CellWall));
  Undo(PaintBox());  // the line
  EXPECT_EQ(Shown(4, 2), PictureColour(CellWall));
  EXPECT_EQ(Shown(2, 2), PictureColour(CellEmpty));
  Undo(PaintBox());  // the click
  Undo(PaintBox());  // the fill
  EXPECT_EQ(Shown(19, 11), PictureColour(CellEmpty));
  Undo(PaintBox());  // the paste
  EXPECT_EQ(Shown(10, 8), PictureColour(CellEmpty));
}

TEST_F(EditorDesignerTest, LinkKopierenSaysInTheStatusLineWhatItCopied) {
  ChooseFromLevelMenu("LinkKopieren");
  // The whole link is repeated in the message, so it is compared with what is really on the
  // clipboard.
  EXPECT_EQ(form.statusBar()->currentMessage(),
            "Link zu Level 1 kopiert: " + QGuiApplication::clipboard()->text());
}

TEST_F(EditorDesignerTest, LadenOffersTheCompleteCopyOfAKilledSave) {
  const QString path = File("tour.lvl");
  WriteFile(path, WritePlainLevelFile({{SampleMap(), "Alt", 0, 0}}));
  WriteFile(File(".quorbel-0123abcd.tmp"),
            WritePlainLevelFile({{SampleMap(), "Neu1", 0, 0}, {SampleMap(), "Neu2", 0, 0}}));
  // No must leave the copy on disk, or the second load would have nothing to ask about. Yes opens
  // the two levels of the copy in place of the file's one. The name stays tour.lvl, marked as
  // unsaved, so the quick save afterwards puts them there.
  for (const Button answer : {Button::No, Button::Yes}) {
    openAnswers = {path};
    ModalAnswerer answers({answer});
    Action("Laden1")->trigger();
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].buttons, Button::Yes | Button::No);
  }
  EXPECT_EQ(SelectorEntries(), (QStringList{"Level1", "Level2"}));
  EXPECT_EQ(Password(), "Neu1");
  EXPECT_EQ(Status("DateiLBL"), "tour.lvl *");
  Shortcut(PaintBox(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadBack(path).size(), 2u);
}

TEST_F(EditorDesignerTest, BothSavesWarnOfLevelsSharingAPassword) {
  Action("Level1")->trigger();
  // Appended levels get a password of their own, so the clash has to be typed in.
  Type(Child("PWEDIT"), "KometZ");  // level 1's
  const QString warning =
      "Warnung: Level 1 hat dasselbe Passwort wie Level 2; ein Sprung mit "
      "dem Passwort erreicht nur Level 2.";
  const std::pair<const char*, const char*> saves[] = {{"Speichern1", "klar.lvl"},
                                                       {"VerschlsseltSpeichern1", "geheim.lvl"}};
  for (const auto& [save, file] : saves) {
    saveAnswers = {File(file)};
    // One box per save, and it is a notice with nothing to decide: the file is written whether or
    // not passwords are shared.
    ModalAnswerer answers({Button::Ok});
    Action(save)->trigger();
    ASSERT_EQ(answers.boxes.size(), 1u) << save;
    EXPECT_EQ(answers.boxes[0].text, warning);
    EXPECT_TRUE(QFile::exists(File(file)));  // the save went through
  }
}

}  // namespace
