/*
 * Drives an EditorModel through presses, drags, level commands and real file saves and loads, and
 * checks the grid, the stored levels and what reaches a recording host. The shown level exists
 * twice: as the grid plus the host's count and password fields, and as an entry of EditorLevels.
 * LevelSichern copies the first into the second, and commands such as AppendLevel and SwitchLevel
 * do so before they change the level shown. A test that reads EditorLevels therefore has to store
 * first, or prove that the command under test did. GoogleTest builds a new fixture for each test,
 * so no painted cell carries over; only loops inside one test need Forget or a reset.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "editor/EditorModel.h"
#include "levels/FileAccess.h"
#include "levels/LevelFile.h"
#include "support/LegendMap.h"
#include "support/RecordingEditorHost.h"
#include "support/ScratchFolder.h"
#include "support/SpecialFiles.h"
#include "support/TestLevels.h"

using namespace quorbel;

namespace {

using Draw = RecordingEditorHost::Draw;
using RecordingHost = RecordingEditorHost;

// Records the calls of StartTestRun instead of playing, so a test can check what was handed over
// and how often the game was brought to the front.
class FakeRunner : public LevelTestRunner {
 public:
  // Holds a copy of the collection for each run, with the two numbers in the order they were
  // passed, so earlier runs can still be compared after the model has changed.
  std::vector<std::tuple<LevelCollection, int, int>> runs;
  int fronts = 0;
  void Leveltesten(const LevelCollection& levels, int levelNo, int levelCount) override {
    runs.emplace_back(levels, levelNo, levelCount);
  }
  void BringGameToFront() override { ++fronts; }
  // Ignores its arguments and does not run the callback; the tests here start runs through
  // StartTestRun alone.
  void PlayTape(const LevelCollection&, int, const std::string&, ReplaySpeed,
                std::function<void()>) override {}
};

// Base of all fixtures here: one model wired to one recording host, with helpers that turn cells
// into pixels and the painted grid into its stored digits.
class EditorModelTest : public ::testing::Test {
 protected:
  // Declared before the model because members are initialised in this order and the model is built
  // on this host. Tests type into its fields directly and read back what the model shows there.
  RecordingHost host;
  EditorModel model{host};

  // A pixel inside cell (c, r) of the paint box, off its corner.
  static int X(int c) { return 32 * c + 7; }
  // Rows are 32 pixels high like the columns, so Y(11) is 371, still inside the 384 pixels of the
  // box. The offsets 7 and 19 differ, so swapped coordinates do not go unnoticed.
  static int Y(int r) { return 32 * r + 19; }

  // Returns the grid as the digits a level would be stored with. It gets them by really storing,
  // so it also overwrites the counts and password of entry i; a test that wants the old entry must
  // copy it first. With an index other than the shown level, that entry receives the shown level's
  // content.
  std::string StoredMap(int i) {
    model.LevelSichern(i);
    return model.EditorLevels[static_cast<std::size_t>(i)].Map;
  }
  // The grid of a new level in reading order: the earth '6' at (0, 0), the player '0' at (1, 0)
  // and 238 empty cells '5', 240 digits in all.
  static std::string FreshMap() { return "60" + std::string(238, '5'); }
};

TEST_F(EditorModelTest, StartsWithOneLevelAndTheFreshGridStoredDigitForDigit) {
  EXPECT_EQ(model.LevelCount(), 1);
  EXPECT_EQ(model.CurrentLevel, 0);
  EXPECT_EQ(model.SelectedKind, CellStardust);
  EXPECT_FALSE(model.Modified);
  // Checked before StoredMap, which fills the entry from the grid and the fields. The password
  // expected two lines further down is there only because of that store.
  EXPECT_EQ(model.EditorLevels[0], LevelEntry{});
  EXPECT_EQ(StoredMap(0), FreshMap());
  EXPECT_EQ(model.EditorLevels[0].Password, "KometZ");
}

TEST_F(EditorModelTest, DrawEditorGridGoesColumnByColumn) {
  model.DrawEditorGrid();
  // Exactly 20 columns of 12 cells. No Forget is needed before, since constructing the model draws
  // nothing.
  ASSERT_EQ(host.draws.size(), 240u);
  EXPECT_EQ(host.draws[0], (Draw{CellEarth, 0, 0}));
  // The second draw is one row down, not one column on. Each column takes 12 draws, so index 12 is
  // the top of column 1, where the player starts. The stored map runs the other way, row by row.
  EXPECT_EQ(host.draws[1], (Draw{CellEmpty, 0, 1}));
  EXPECT_EQ(host.draws[12], (Draw{CellPlayer, 1, 0}));
  EXPECT_EQ(host.draws.back(), (Draw{CellEmpty, 19, 11}));
  // Drawing the grid does not present it; that is left to the caller, as LoadEditorLevel does once
  // after its 240 draws.
  EXPECT_EQ(host.presents, 0);
}

// The host's fields are plain ints while the entry holds 8 bits, so a count wraps instead of being
// clamped: 300 is 256 + 44 and is stored as 44, 256 becomes 0, and 255 is the largest value that
// stays as typed.
TEST_F(EditorModelTest, StoresTypedCountsInTheirLow8BitsAndThePasswordAsItIs) {
  struct Case {
    int typed;
    std::uint8_t stored;
  };
  for (const Case& test : {Case{0, 0}, Case{99, 99}, Case{300, 44}, Case{256, 0}, Case{255, 255}}) {
    host.spreng = test.typed;
    host.energie = test.typed;
    // The password holds '(' and '}', the lowest and highest characters that the default passwords
    // are checked to end in. Storing must leave them as they are.
    host.passwort = "Ab(}";
    model.LevelSichern(0);
    EXPECT_EQ(model.EditorLevels[0].Charges, test.stored) << test.typed;
    EXPECT_EQ(model.EditorLevels[0].Fields, test.stored) << test.typed;
    EXPECT_EQ(model.EditorLevels[0].Password, "Ab(}");
  }
}

TEST_F(EditorModelTest, LevelSichernAtAMissingIndexStoresNothing) {
  // With one level, -1 lies just before the list and 1 just past it. Neither may grow the list or
  // write to entry 0.
  for (int missing : {-1, 1}) model.LevelSichern(missing);
  EXPECT_EQ(model.EditorLevels, LevelCollection(1));
}

TEST_F(EditorModelTest, APressPaintsTheSelectedKindAndSetsModified) {
  for (int kind : {CellStardust, CellMoon, CellSun, CellWall, CellEmpty}) {
    // Clears the draws and presents of the previous round, so that each kind is seen to cause
    // exactly one draw and one present. The typed fields are not touched by Forget.
    host.Forget();
    model.SelectKind(kind);
    model.PressAt(X(4), Y(7));
    EXPECT_EQ(model.EditorGrid(4, 7), kind);
    EXPECT_EQ(host.draws, (std::vector<Draw>{{kind, 4, 7}}));
    EXPECT_EQ(host.presents, 1);
  }
  EXPECT_TRUE(model.Modified);
}

TEST_F(EditorModelTest, ThePixelsOfACellAreItsOwn) {
  // Takes the last pixel column of cell 3 (127) and the first pixel row of row 2 (64). One pixel
  // further right would be cell 4, which the last check expects empty.
  model.PressAt(32 * 3 + 31, 32 * 2);
  // The bottom right pixel of the 640 by 384 box, which still belongs to cell (19, 11).
  model.PressAt(639, 383);
  EXPECT_EQ(model.EditorGrid(3, 2), CellStardust);
  EXPECT_EQ(model.EditorGrid(19, 11), CellStardust);
  EXPECT_EQ(model.EditorGrid(4, 2), CellEmpty);
}

TEST_F(EditorModelTest, TheEarthAndThePlayerCellsCannotBePaintedOver) {
  // The player and the earth are among the kinds tried: neither may be put on top of the other,
  // and a press on its own cell does nothing either. Presses and drags have to respect the lock
  // alike, and a refused press must not set Modified.
  for (int kind : {CellPlayer, CellEarth, CellEmpty, CellStardust, CellSun, CellWall, CellMoon}) {
    model.SelectKind(kind);
    model.PressAt(X(0), Y(0));
    model.PressAt(X(1), Y(0));
    model.DragTo(X(0), Y(0), true);
    model.DragTo(X(1), Y(0), true);
  }
  EXPECT_TRUE(host.draws.empty());
  EXPECT_EQ(host.presents, 0);
  EXPECT_FALSE(model.Modified);
  EXPECT_EQ(StoredMap(0), FreshMap());
}

TEST_F(EditorModelTest, PaintingTheEarthOrThePlayerMovesItAndLeavesStardust) {
  model.SelectKind(CellEarth);
  model.PressAt(X(5), Y(5));
  // The old cell is drawn first, as stardust, then the new one. Both draws are needed, because the
  // window would otherwise still show the earth at (0, 0).
  EXPECT_EQ(host.draws, (std::vector<Draw>{{CellStardust, 0, 0}, {CellEarth, 5, 5}}));
  EXPECT_EQ(std::tie(model.EditorEarthCol, model.EditorEarthRow), std::make_tuple(5, 5));

  model.SelectKind(CellPlayer);
  model.PressAt(X(9), Y(11));
  EXPECT_EQ(std::tie(model.EditorPlayerCol, model.EditorPlayerRow), std::make_tuple(9, 11));

  std::string expected(240, '5');
  // Both starting cells end up as stardust '1', one left behind by each move.
  expected[0] = '1';
  expected[1] = '1';
  expected[MapIndex(5, 5)] = '6';
  expected[MapIndex(9, 11)] = '0';
  EXPECT_EQ(StoredMap(0), expected);
}

TEST_F(EditorModelTest, DragPaintsOnlyInsideTheBoxWithTheLeftButtonAndKeepsModified) {
  // One case without the button, the rest outside the box: 640 and 384 are the first pixels past
  // its edges. The -1 cases matter because integer division rounds toward zero, so -1 / 32 is 0; a
  // test of the cell instead of the pixel would paint column 0 or row 0.
  const std::tuple<int, int, bool> ignored[] = {
      {X(6), Y(6), false}, {640, Y(3), true}, {X(3), 384, true},
      {-1, Y(3), true},    {X(3), -1, true},  {700, 500, true},
  };
  for (const auto& [x, y, left] : ignored) model.DragTo(x, y, left);
  EXPECT_TRUE(host.draws.empty());

  model.DragTo(X(6), Y(6), true);
  model.DragTo(X(6), Y(6) + 3, true);  // a move within one cell repaints it
  EXPECT_EQ(host.draws, (std::vector<Draw>{{CellStardust, 6, 6}, {CellStardust, 6, 6}}));
  EXPECT_EQ(host.presents, 2);
  // DragTo paints but leaves Modified alone; PressAt is what sets it.
  EXPECT_FALSE(model.Modified);
}

TEST_F(EditorModelTest, DraggingTheEarthCarriesItAndSkipsThePlayer) {
  model.SelectKind(CellEarth);
  // Three moves along row 0, the first onto the player. A locked target is passed over without
  // ending the drag, so the next move still finds the earth at (0, 0).
  for (int c : {1, 2, 3}) model.DragTo(X(c), Y(0), true);
  // The player's cell (1, 0) was skipped; the earth went from (0, 0) via (2, 0) to (3, 0).
  EXPECT_EQ(StoredMap(0).substr(0, 5), "10165");
  EXPECT_FALSE(model.Modified);
}

TEST_F(EditorModelTest, LoadEditorLevelShowsTheMapAndTheFields) {
  std::string map = SampleMap();
  map[100] = '7';
  map[101] = '8';
  map[102] = '9';  // no cell kind, but a digit: drawn with picture 9
  // Seven charges and eight fields, so that a mix-up of the two counts shows: the charges appear
  // in spreng, the fields in energie.
  model.EditorLevels[0] = {.Map = map, .Password = "Pass", .Fields = 8, .Charges = 7};
  ASSERT_EQ(model.LoadEditorLevel(0), std::nullopt);
  EXPECT_EQ(std::tie(model.EditorPlayerCol, model.EditorPlayerRow), std::make_tuple(2, 1));
  EXPECT_EQ(std::tie(model.EditorEarthCol, model.EditorEarthRow), std::make_tuple(17, 10));
  EXPECT_EQ(std::tie(host.spreng, host.energie, host.passwort), std::make_tuple(7, 8, "Pass"));
  EXPECT_EQ(host.draws.size(), 240u);
  EXPECT_EQ(host.presents, 1);
  // Index 102 is 5 * 20 + 2, hence column 2, row 5 in the draw.
  EXPECT_NE(std::find(host.draws.begin(), host.draws.end(), Draw{9, 2, 5}), host.draws.end());
  // Digits the palette does not offer are stored back unchanged.
  EXPECT_EQ(StoredMap(0), map);
}

TEST_F(EditorModelTest, WithTwoEarthsTheLastOneMovesAndTheOtherCanBePaintedOver) {
  std::string map = SampleMap();
  // Index 3 is cell (3, 0). Only one earth position is kept, and the later one in reading order
  // wins; the cell of the other is an ordinary one without a lock.
  map[3] = '6';  // a second earth before the one at (17, 10) in reading order
  model.EditorLevels[0].Map = map;
  ASSERT_EQ(model.LoadEditorLevel(0), std::nullopt);
  EXPECT_EQ(std::tie(model.EditorEarthCol, model.EditorEarthRow), std::make_tuple(17, 10));
  model.PressAt(X(3), Y(0));
  EXPECT_EQ(model.EditorGrid(3, 0), CellStardust);
}

TEST_F(EditorModelTest, AMapWithoutPlayerAndEarthLeavesNoLockedCellBehind) {
  model.EditorLevels[0].Map = SampleMap();  // player at (2, 1), earth at (17, 10)
  ASSERT_EQ(model.LoadEditorLevel(0), std::nullopt);
  // Only walls. The positions kept from the first load have to be reset to NoCell, or (2, 1) and
  // (17, 10) would stay locked although nothing is there.
  model.EditorLevels[0].Map = std::string(240, '4');
  ASSERT_EQ(model.LoadEditorLevel(0), std::nullopt);
  EXPECT_EQ(std::tie(model.EditorPlayerCol, model.EditorEarthCol),
            std::make_tuple(EditorModel::NoCell, EditorModel::NoCell));
  // The cells where the previous level had them paint like any other wall.
  model.PressAt(X(2), Y(1));
  model.PressAt(X(17), Y(10));
  EXPECT_EQ(model.EditorGrid(2, 1), CellStardust);
  EXPECT_EQ(model.EditorGrid(17, 10), CellStardust);
  // Painting the player then only places it: there is no old cell to leave stardust in.
  model.SelectKind(CellPlayer);
  host.Forget();
  model.PressAt(X(5), Y(5));
  // A single draw. With an old position the model would first have drawn stardust there, as in the
  // test that moves the earth.
  EXPECT_EQ(host.draws, (std::vector<Draw>{{CellPlayer, 5, 5}}));
  EXPECT_EQ(std::tie(model.EditorPlayerCol, model.EditorPlayerRow), std::make_tuple(5, 5));
}

TEST_F(EditorModelTest, ABadMapIsReportedAndShowsNothing) {
  std::string letter = SampleMap();
  letter[30] = 'x';
  // Too short, the right length with one letter, and empty. Even an empty map is refused by
  // LoadEditorLevel; it is not read as a fresh grid.
  for (const std::string& bad : {SampleMap().substr(0, 150), letter, std::string()}) {
    model.EditorLevels[0].Map = bad;
    host.Forget();
    const auto message = model.LoadEditorLevel(0);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Caption, "Fehler");
    EXPECT_NE(message->Text.find("Level 1"), std::string::npos) << message->Text;
    EXPECT_TRUE(host.draws.empty());
    EXPECT_EQ(host.passwort, "KometZ");
    // Empties the entry so that the next line can only see digits that came from the grid. They
    // are those of a fresh level, so the refused map left no cell behind.
    model.EditorLevels[0].Map.clear();
    EXPECT_EQ(StoredMap(0), FreshMap());
  }
}

TEST_F(EditorModelTest, AppendStoresTheShownLevelAndShowsAFreshOne) {
  for (int k = 0; k < 3; ++k) {
    // Paints a different column in each round: (5, 5), (6, 5), (7, 5). Level 3 must then hold (7,
    // 5) and not (5, 5), which proves that the grid was reset by each append.
    model.PressAt(X(5 + k), Y(5));
    host.spreng = k + 1;
    // Returns the index of the new level, which also becomes the current one. The count typed
    // above goes into the level left, and the field is back at 0 for the new one.
    EXPECT_EQ(model.AppendLevel(model.CurrentLevel), k + 1);
    EXPECT_EQ(host.spreng, 0);
    EXPECT_EQ(host.passwort, EditorModel::NewLevelPassword(k + 1));
  }
  EXPECT_EQ(model.LevelCount(), 4);
  EXPECT_EQ(model.CurrentLevel, 3);
  // The appended entry is still a default one. Its fresh grid and password exist only in the
  // editor until something stores them, as StoredMap does below.
  EXPECT_EQ(model.EditorLevels[3], LevelEntry{});
  EXPECT_EQ(model.EditorLevels[2].Charges, 3);
  EXPECT_EQ(model.EditorLevels[2].Map[MapIndex(7, 5)], '1');
  EXPECT_EQ(model.EditorLevels[2].Map[MapIndex(5, 5)], '5');  // each level was fresh when painted
  EXPECT_EQ(StoredMap(3), FreshMap());
}

TEST_F(EditorModelTest, NewLevelPasswordsAreSixCharactersThatSurviveTheScrambledForm) {
  // The argument is a zero-based index while DefaultPassword takes the level number, so index 1 is
  // level 2.
  EXPECT_EQ(EditorModel::NewLevelPassword(1), DefaultPassword(2));
  // Codes 40 to 125 allow 86 different last characters, so 299 indexes are enough to make them
  // repeat and to catch a last character that runs out of the range.
  for (int index = 1; index < 300; ++index) {
    const std::string password = EditorModel::NewLevelPassword(index);
    ASSERT_EQ(password.size(), 6u);
    EXPECT_EQ(password.substr(0, 5), DefaultPassword(1).substr(0, 5));
    EXPECT_GE(password[5], 40);
    EXPECT_LE(password[5], 125);
  }
}

// Each new or copied level gets a default password that no other level has, past the wrap of
// the six-character ones too.
TEST_F(EditorModelTest, NewAndCopiedLevelsNeverShareADefaultPassword) {
  // Stores the shown level first, because the password of a level just added is so far only in the
  // host's field.
  const auto passwords = [this] {
    model.LevelSichern(model.CurrentLevel);
    std::vector<std::string> all;
    for (const LevelEntry& level : model.EditorLevels) all.push_back(level.Password);
    return all;
  };
  // A set drops equal entries, so the sizes agree only if no password occurs twice.
  const auto distinct = [&passwords] {
    const std::vector<std::string> all = passwords();
    return std::set<std::string>(all.begin(), all.end()).size() == all.size();
  };
  model.AppendLevel(0);
  model.AppendLevel(1);
  ASSERT_EQ(model.SwitchLevel(1), std::nullopt);
  model.DeleteLevel(1);  // level 3 moves up to index 1 with its "Komet3"
  // The new level gets index 2, whose default would be "Komet3". The level that moved up already
  // has it, so the next free one, "Komet4", is taken.
  model.AppendLevel(model.CurrentLevel);
  EXPECT_EQ(passwords(), (std::vector<std::string>{"KometZ", "Komet3", "Komet4"}));
  ASSERT_EQ(model.SwitchLevel(0), std::nullopt);
  model.DuplicateLevel(0);  // "Komet2"
  ASSERT_EQ(model.SwitchLevel(0), std::nullopt);
  // The copy goes to index 1, so the search begins at "Komet2" and moves on to "Komet5", the first
  // one free.
  model.DuplicateLevel(0);  // "Komet2", "Komet3" and "Komet4" are taken
  EXPECT_EQ(passwords(),
            (std::vector<std::string>{"KometZ", "Komet5", "Komet2", "Komet3", "Komet4"}));
  while (model.LevelCount() < 2 * EditorModel::NewLevelPasswordCount) {
    model.AppendLevel(model.CurrentLevel);
  }
  EXPECT_TRUE(distinct());
}

TEST_F(EditorModelTest, SwitchingStoresTheLevelLeftAndShowsTheOneChosen) {
  // Leaves the new level 2 on show, so the cell and the fields set next belong to index 1. They
  // are unstored until SwitchLevel leaves that level.
  model.AppendLevel(0);
  model.PressAt(X(8), Y(8));
  host.passwort = "Zwei";
  host.energie = 5;
  ASSERT_EQ(model.SwitchLevel(0), std::nullopt);
  EXPECT_EQ(model.CurrentLevel, 0);
  EXPECT_EQ(host.passwort, "KometZ");
  ASSERT_EQ(model.SwitchLevel(1), std::nullopt);
  EXPECT_EQ(model.EditorGrid(8, 8), CellStardust);
  EXPECT_EQ(std::tie(host.passwort, host.energie), std::make_tuple("Zwei", 5));
}

TEST_F(EditorModelTest, ASelectionThatNamesNoEntryTouchesNothing) {
  model.PressAt(X(8), Y(8));
  // Taken after the press and without storing, so it lacks the painted cell. If SwitchLevel stored
  // the shown level before checking the index, the comparison below would fail.
  const LevelCollection before = model.EditorLevels;
  host.Forget();
  for (int selected : {-1, 1, 5}) EXPECT_EQ(model.SwitchLevel(selected), std::nullopt);
  EXPECT_EQ(model.EditorLevels, before);
  EXPECT_EQ(model.CurrentLevel, 0);
  EXPECT_TRUE(host.draws.empty());
}

TEST_F(EditorModelTest, SwitchingToABadMapAsksAndStaysOnTheShownLevel) {
  model.AppendLevel(0);
  model.EditorLevels[0].Map = "123";
  model.PressAt(X(8), Y(8));
  host.passwort = "Zwei";
  // The level left is stored first and the target map checked afterwards. On a bad map the model
  // only returns the question; grid, fields and CurrentLevel stay as they are, and the map is
  // replaced only if the caller then calls ReplaceMapByFreshGrid.
  const auto question = model.SwitchLevel(0);
  ASSERT_TRUE(question);
  EXPECT_EQ(*question, (Message{"Frage",
                                "Level 1 kann nicht angezeigt werden. Die Karte hat 3 "
                                "statt 240 Zeichen.\n\nSoll die Karte durch die eines "
                                "neuen Levels ersetzt werden?",
                                MessageKind::Question}));
  EXPECT_EQ(model.CurrentLevel, 1);
  EXPECT_EQ(model.EditorLevels[0].Map, "123");
  EXPECT_EQ(model.EditorLevels[1].Password, "Zwei");  // the level left was stored whole
  EXPECT_EQ(model.EditorGrid(8, 8), CellStardust);
  EXPECT_EQ(host.passwort, "Zwei");
}

TEST_F(EditorModelTest, ABadMapReplacedByAFreshGridIsShownAndMarksTheChange) {
  model.AppendLevel(0);
  model.EditorLevels[0] = {.Map = "12x", .Password = "Alt", .Fields = 3, .Charges = 4};
  ASSERT_TRUE(model.SwitchLevel(0));
  // Completes the switch that was refused: only the map is replaced, while the password and both
  // counts of the entry are kept and shown.
  model.ReplaceMapByFreshGrid(0);
  EXPECT_EQ(model.CurrentLevel, 0);
  EXPECT_TRUE(model.Modified);
  EXPECT_EQ(std::tie(host.spreng, host.energie, host.passwort), std::make_tuple(4, 3, "Alt"));
  // Looks at the entry before StoredMap runs, so it is ReplaceMapByFreshGrid itself that must have
  // written the map.
  EXPECT_EQ(model.EditorLevels[0].Map, FreshMap());
  EXPECT_EQ(StoredMap(0), FreshMap());
  EXPECT_EQ(model.SwitchLevel(1), std::nullopt);  // the collection is whole again
}

TEST_F(EditorModelTest, NewCollectionKeepsModifiedAndStartsAfresh) {
  model.AppendLevel(0);
  model.SelectKind(CellEarth);
  model.PressAt(X(9), Y(9));
  host.spreng = 4;
  host.passwort = "xyz";
  model.NewCollection();
  EXPECT_EQ(model.LevelCount(), 1);
  EXPECT_EQ(model.CurrentLevel, 0);
  // Set by the press above; NewCollection does not clear it. The selected kind survives as well,
  // while grid, fields and level list start over.
  EXPECT_TRUE(model.Modified);
  EXPECT_EQ(model.SelectedKind, CellEarth);
  EXPECT_EQ(std::tie(host.spreng, host.energie, host.passwort), std::make_tuple(0, 0, "KometZ"));
  EXPECT_EQ(StoredMap(0), FreshMap());
}

TEST_F(EditorModelTest, TestRunsHandOverTheStoredCollection) {
  model.AppendLevel(0);
  model.AppendLevel(1);
  model.PressAt(X(4), Y(4));  // painted on the shown level 3, never stored
  FakeRunner runner;
  // With true, both numbers handed over are the index given, here 2. With false they are 0 and the
  // number of levels, here 3.
  model.StartTestRun(true, 2, runner);
  model.StartTestRun(false, 2, runner);
  ASSERT_EQ(runner.runs.size(), 2u);
  EXPECT_EQ(std::get<1>(runner.runs[0]), 2);
  EXPECT_EQ(std::get<2>(runner.runs[0]), 2);
  EXPECT_EQ(std::get<1>(runner.runs[1]), 0);
  EXPECT_EQ(std::get<2>(runner.runs[1]), 3);
  EXPECT_EQ(std::get<0>(runner.runs[1]), model.EditorLevels);
  // The cell painted on the shown level is in the collection handed over, so StartTestRun stores
  // that level before it calls the runner.
  EXPECT_EQ(std::get<0>(runner.runs[1])[2].Map[MapIndex(4, 4)], '1');
  EXPECT_EQ(runner.fronts, 2);
  EXPECT_TRUE(model.Modified);
}

// --- Rectangle fill. ---

TEST_F(EditorModelTest, ARectanglePreviewsWhileDraggedAndFillsOnRelease) {
  model.SelectKind(CellWall);
  model.StartRectangle(X(3), Y(2));
  // Spans columns 3 to 6 and rows 2 to 4, 12 cells. Forget follows, so that only the shrinking to
  // columns 3 to 5 and rows 2 to 3 is recorded.
  model.DragRectangleTo(X(6), Y(4));
  host.Forget();
  model.DragRectangleTo(X(5), Y(3));             // shrinking puts back what the grid holds
  EXPECT_EQ(model.EditorGrid(4, 3), CellEmpty);  // only a preview so far
  const auto in = [](const std::vector<Draw>& draws, Draw draw) {
    return std::find(draws.begin(), draws.end(), draw) != draws.end();
  };
  // The preview is drawn apart from painted cells, so that it cannot be taken for the fill.
  EXPECT_TRUE(in(host.previews, {CellWall, 5, 3}));
  EXPECT_FALSE(in(host.draws, {CellWall, 5, 3}));
  EXPECT_TRUE(in(host.draws, {CellEmpty, 6, 4}));
  // Six cells are still in the rectangle and are drawn as previews; the other six of the old one
  // are redrawn from the grid, which the drag has not changed.
  EXPECT_EQ(host.draws.size() + host.previews.size(), 12u);  // the cells of the larger one
  EXPECT_EQ(host.previews.size(), 6u);
  EXPECT_EQ(host.presents, 1);
  EXPECT_FALSE(model.Modified);
  host.Forget();
  model.FinishRectangle();
  EXPECT_TRUE(model.Modified);
  EXPECT_FALSE(model.RectangleActive());
  // Row 0 holds the earth and the player, and the walls are columns 3 to 5 of rows 2 and 3.
  // Nothing remains of the larger rectangle that was previewed before.
  EXPECT_EQ(ShowMap(StoredMap(0)), Expected({"E@", "", "...###", "...###"}, {.fill = '.'}));
  // The release draws the filled cells as painted ones.
  EXPECT_TRUE(in(host.draws, {CellWall, 3, 2}));
  EXPECT_TRUE(in(host.draws, {CellWall, 5, 3}));
  EXPECT_TRUE(host.previews.empty());
  EXPECT_EQ(host.presents, 1);
}

TEST_F(EditorModelTest, ARectangleDraggedBeyondTheBoxStopsAtItsBordersAndSparesPlayerAndEarth) {
  model.SelectKind(CellMoon);
  // The start corner is the bottom right cell and stays fixed; each drag replaces only the
  // opposite corner. The points outside the box are moved to the nearest border cell, so the last
  // one gives (0, 0).
  model.StartRectangle(X(19), Y(11));
  model.DragRectangleTo(-50, -50);
  model.DragRectangleTo(-1, 900);  // the bottom-left corner
  model.DragRectangleTo(5000, -3);
  model.DragRectangleTo(-7, -7);  // back to the top-left corner: the whole playfield
  model.FinishRectangle();
  std::string expected(MapLength, '2');
  // The rectangle covers all 240 cells, yet the first two keep their digits: the fill passes over
  // the earth and the player without moving them.
  expected[0] = '6';
  expected[1] = '0';
  EXPECT_EQ(StoredMap(0), expected);
  EXPECT_EQ(std::tie(model.EditorEarthCol, model.EditorPlayerCol), std::make_tuple(0, 1));
}

TEST_F(EditorModelTest, WithThePlayerOrTheEarthSelectedARectangleMovesItAsAPressDoes) {
  for (int kind : {CellPlayer, CellEarth}) {
    model.SelectKind(kind);
    model.StartRectangle(X(8), Y(8));
    // The window hands the drag on as a plain move (no rectangle is active): no trail.
    EXPECT_FALSE(model.RectangleActive());
    // The piece was already placed at (8, 8) by StartRectangle. Until FinishRectangle is called,
    // DragTo must do nothing, or the piece would be carried along row 8 and leave stardust behind
    // it.
    for (int c = 9; c <= 12; ++c) model.DragTo(X(c), Y(8), true);
    model.DragRectangleTo(X(12), Y(10));
    model.FinishRectangle();
    EXPECT_EQ(model.EditorGrid(8, 8), kind);
    for (int c = 9; c <= 12; ++c) EXPECT_EQ(model.EditorGrid(c, 8), CellEmpty) << c;
    EXPECT_EQ(model.EditorGrid(12, 10), CellEmpty);
    model.PressAt(X(8), Y(9));
    model.DragTo(X(9), Y(9), true);  // after the release a plain drag carries it again
    EXPECT_EQ(model.EditorGrid(9, 9), kind);
    model.SelectKind(CellSun);
    model.PressAt(X(9), Y(9));  // locked: it holds the player or the earth
    EXPECT_EQ(model.EditorGrid(9, 9), kind);
    model.SelectKind(kind);
    // Returns the piece to its starting cell, (1, 0) for the player or (0, 0) for the earth, so
    // that the second round finds it there. Row 8, columns 9 to 12, was never painted and is still
    // empty.
    model.PressAt(X(kind == CellPlayer ? 1 : 0), Y(0));  // back home for the next round
  }
}

// --- The level list. ---

class LevelListTest : public EditorModelTest {
 protected:
  // Levels "A", "B" and "C" with their own maps; `shown` is shown.
  void ThreeLevels(int shown) {
    // The last two values of each entry are Fields and then Charges. The collection is written
    // directly, so the grid and the host's fields must be brought in line by LoadEditorLevel, and
    // CurrentLevel is set by hand.
    model.EditorLevels = {{Map('A'), "A", 1, 2}, {Map('B'), "B", 3, 4}, {Map('C'), "C", 5, 6}};
    ASSERT_EQ(model.LoadEditorLevel(shown), std::nullopt);
    model.CurrentLevel = shown;
  }
  // Gives each of the three levels its own map, so that a test can tell from the grid alone which
  // level is shown.
  static std::string Map(char level) {
    return SampleMap(level == 'A' ? ':' : level == 'B' ? '#' : 'o');
  }
  // Reads the stored entries as they are, without storing the shown level first, so it does not
  // hide a command that failed to store.
  std::vector<std::string> Passwords() const {
    std::vector<std::string> passwords;
    for (const LevelEntry& entry : model.EditorLevels) passwords.push_back(entry.Password);
    return passwords;
  }
};

TEST_F(LevelListTest, EachCommandAtTheFirstAMiddleAndTheLastLevel) {
  using Command = std::function<bool(EditorModel&, int)>;
  // Turns the returned index into a bool, so that all commands share one signature; a copy
  // inserted anywhere but directly behind its original counts as not done.
  const Command duplicate = [](EditorModel& m, int i) { return m.DuplicateLevel(i) == i + 1; };
  const Command remove = [](EditorModel& m, int i) { return m.DeleteLevel(i); };
  // "Forward" means toward the start of the list, hence -1; "backward" is toward its end.
  const Command forward = [](EditorModel& m, int i) { return m.MoveLevel(i, -1); };
  const Command backward = [](EditorModel& m, int i) { return m.MoveLevel(i, +1); };
  struct Case {
    const char* name;
    // A reference to one of the commands defined above, which outlive the table.
    const Command& command;
    int selected;
    bool done;
    std::vector<std::string> order;
    int shown;
  };
  // A copy or a moved level stays on show at its new index. After a deletion the successor takes
  // the same index; if the last level goes, there is none and the one before it is shown. Moving
  // past either end is refused.
  const Case cases[] = {
      {"duplicate", duplicate, 0, true, {"A", "Komet2", "B", "C"}, 1},
      {"duplicate", duplicate, 1, true, {"A", "B", "Komet3", "C"}, 2},
      {"duplicate", duplicate, 2, true, {"A", "B", "C", "Komet4"}, 3},
      {"delete", remove, 0, true, {"B", "C"}, 0},
      {"delete", remove, 1, true, {"A", "C"}, 1},
      {"delete", remove, 2, true, {"A", "B"}, 1},
      {"forward", forward, 0, false, {"A", "B", "C"}, 0},
      {"forward", forward, 1, true, {"B", "A", "C"}, 0},
      {"forward", forward, 2, true, {"A", "C", "B"}, 1},
      {"backward", backward, 0, true, {"B", "A", "C"}, 1},
      {"backward", backward, 1, true, {"A", "C", "B"}, 2},
      {"backward", backward, 2, false, {"A", "B", "C"}, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.name) + " at " + std::to_string(test.selected));
    ThreeLevels(test.selected);
    // Cleared in each round, because the check below expects Modified to be set by a command that
    // was done and left alone by a refused one.
    model.Modified = false;
    host.spreng = 9;  // typed into the shown level: stored before the command
    EXPECT_EQ(test.command(model, test.selected), test.done);
    EXPECT_EQ(Passwords(), test.order);
    EXPECT_EQ(model.CurrentLevel, test.shown);
    EXPECT_EQ(model.Modified, test.done);
    if (!test.done) continue;
    // The grid and the fields show the level now at CurrentLevel, as it is stored.
    const LevelEntry shown = model.EditorLevels[static_cast<std::size_t>(test.shown)];
    // The entry was copied beforehand, since StoredMap writes the grid into it. Compared with the
    // entry itself, the result would agree whatever the grid holds.
    EXPECT_EQ(StoredMap(test.shown), shown.Map);
    EXPECT_EQ(host.passwort, shown.Password);
    // Only a duplicate has an original to compare with; 0 skips the check for the others. The
    // typed 9 must turn up in the copy, so the shown level was stored before it was copied.
    const char original = test.name == std::string("duplicate") ? "ABC"[test.selected] : 0;
    if (original) {
      EXPECT_EQ(shown.Map, Map(original));
      EXPECT_EQ(shown.Charges, 9);
    }
  }
}

TEST_F(LevelListTest, TheOnlyLevelAndOneWhoseSuccessorCannotBeShownStay) {
  model.EditorLevels = {{Map('A'), "A", 0, 0}};
  // A refusal is a message with the reason, and DeleteLevel returns false in the same case without
  // changing the list.
  ASSERT_TRUE(model.DeletionRefusal(0));
  EXPECT_FALSE(model.DeleteLevel(0));
  EXPECT_EQ(model.LevelCount(), 1);

  ThreeLevels(1);
  // Level 3 would take the place of level 2 and be shown, which its map of six characters does not
  // permit. The refusal therefore names level 3, not the level to be deleted.
  model.EditorLevels[2].Map = "kaputt";
  const auto refusal = model.DeletionRefusal(1);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Caption, "Fehler");
  EXPECT_NE(refusal->Text.find("Level 3 kann nicht angezeigt werden"), std::string::npos)
      << refusal->Text;
  EXPECT_FALSE(model.DeleteLevel(1));
  EXPECT_EQ(Passwords(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(model.DeleteLevel(0));  // its successor B can be shown
}

TEST_F(LevelListTest, ASnapshotHoldsTheShownLevelAsPaintedAndRestoreShowsIt) {
  ThreeLevels(1);
  // Copies the collection with the shown level's grid and fields put into the copy, while
  // EditorLevels itself stays as it was.
  const EditorState before = model.Snapshot();
  model.PressAt(X(9), Y(9));
  host.passwort = "Neu";
  const EditorState after = model.Snapshot();
  EXPECT_EQ(after.CurrentLevel, 1);
  EXPECT_EQ(after.Levels[1].Password, "Neu");
  EXPECT_EQ(after.Levels[1].Map[9 * 20 + 9], '1');
  EXPECT_EQ(model.EditorLevels[1].Password, "B");  // nothing stored by taking it

  // Stores the painted cell and the new password into level B and shows level A. Restore must
  // therefore bring back the entries as well as the level shown, not merely repaint the grid.
  ASSERT_EQ(model.SwitchLevel(0), std::nullopt);
  model.Restore(before);
  EXPECT_EQ(model.CurrentLevel, 1);
  EXPECT_EQ(host.passwort, "B");
  EXPECT_EQ(model.EditorGrid(9, 9), CellWall);  // as level B was before the press
  EXPECT_EQ(model.Snapshot(), before);
}

// --- File commands on real files. ---

class EditorFilesTest : public EditorModelTest {
 protected:
  ScratchFolder folder;

  // Three levels with their own maps, passwords and counts; level 2 is shown.
  void MakeThreeLevels() {
    // Level k + 1 gets stardust at (k + 3, k + 3), k charges and 10 + k fields. AppendLevel stores
    // the first two levels; the third is stored only when SwitchLevel leaves it after the loop.
    // The presses leave Modified set.
    for (int k = 0; k < 3; ++k) {
      model.PressAt(X(k + 3), Y(k + 3));
      host.passwort = "Pass" + std::to_string(k + 1);
      host.spreng = k;
      host.energie = 10 + k;
      if (k < 2) model.AppendLevel(k);
    }
    ASSERT_EQ(model.SwitchLevel(1), std::nullopt);
  }
  static std::string Read(const std::string& path) {
    std::string bytes;
    FileProblem error;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << FileProblemText(error);
    return bytes;
  }
  static void Write(const std::string& path, const std::string& bytes) {
    // Binary mode keeps "\r\n" as written. The stream is a temporary and is closed at the end of
    // the statement, so the next line can read the whole file.
    std::ofstream(path, std::ios::binary) << bytes;
  }
};

TEST_F(EditorFilesTest, APlainSaveLoadsBackAndClearsModified) {
  MakeThreeLevels();
  // Brings the shown level's entry up to date, so that the copy made next is what the file has to
  // contain.
  model.LevelSichern(model.CurrentLevel);
  const LevelCollection saved = model.EditorLevels;
  const std::string path = folder.File("drei.lvl");
  ASSERT_EQ(model.SavePlainFile(path), std::nullopt);
  EXPECT_FALSE(model.Modified);
  EXPECT_EQ(ReadPlainLevelFile(Read(path)).levels, saved);

  model.NewCollection();
  // Sets Modified and paints a cell the file does not have, so that the load has something to
  // clear and to replace.
  model.PressAt(X(9), Y(9));
  const EditorLoadResult loaded = model.LoadPlainFile(path);
  ASSERT_TRUE(loaded.Loaded);
  EXPECT_EQ(loaded.Message, std::nullopt);
  EXPECT_FALSE(model.Modified);  // the collection shown is the file's
  EXPECT_EQ(model.EditorLevels, saved);
  EXPECT_EQ(model.CurrentLevel, 0);
  EXPECT_EQ(std::tie(host.spreng, host.energie, host.passwort), std::make_tuple(0, 10, "Pass1"));
  EXPECT_EQ(model.EditorGrid(3, 3), CellStardust);
}

TEST_F(EditorFilesTest, APlainSaveOverNineLevelsKeepsTheirSectionsAndReadsAsThree) {
  LevelCollection nine(9);
  for (int k = 0; k < 9; ++k) nine[static_cast<std::size_t>(k)] = {SampleMap(), "Alt", 1, 2};
  const std::string path = folder.File("neun.lvl");
  Write(path, WritePlainLevelFile(nine));
  MakeThreeLevels();
  // A plain save merges into the existing file: the sections of levels 4 to 9 stay, but the stored
  // count becomes 3. The reader goes by that count and not by the sections it finds.
  ASSERT_EQ(model.SavePlainFile(path), std::nullopt);
  const std::string bytes = Read(path);
  EXPECT_NE(bytes.find("[Level9]"), std::string::npos);
  const auto contents = ReadPlainLevelFile(bytes);
  ASSERT_EQ(contents.levels.size(), 3u);
  EXPECT_EQ(contents.levels[2].Password, "Pass3");
}

TEST_F(EditorFilesTest, TheScrambledSaveKeepsModifiedAndIsRefusedByLaden) {
  MakeThreeLevels();
  const std::string path = folder.File("geheim.lvl");
  Write(path, "alter Inhalt\r\n");
  // Unlike the plain save, this one replaces the file without merging, so the old text is gone. It
  // also leaves Modified set, since the file it writes cannot be loaded back into the editor.
  ASSERT_EQ(model.SaveScrambledFile(path), std::nullopt);
  EXPECT_TRUE(model.Modified);
  EXPECT_EQ(ReadScrambledLevelFile(Read(path)).levels.size(), 3u);
  EXPECT_EQ(Read(path).find("alter Inhalt"), std::string::npos);
  const EditorLoadResult refused = model.LoadPlainFile(path);
  EXPECT_FALSE(refused.Loaded);
  EXPECT_EQ(refused.Message, (Message{"Fehler",
                                      "Fehler beim Laden der Datei. Wahrscheinliche Ursache: "
                                      "Datei ist verschlüsselt."}));
}

TEST_F(EditorFilesTest, AFailedLoadKeepsEverythingAsItWas) {
  MakeThreeLevels();
  host.passwort = "ungespeichert";
  const LevelCollection before = model.EditorLevels;
  const std::string shownMap = StoredMap(model.CurrentLevel);
  // StoredMap has just written the unsaved password into the shown entry. Putting the copy back
  // leaves that password in the field alone, where a failed load must not disturb it.
  model.EditorLevels = before;
  host.Forget();

  std::string badFirst = WritePlainLevelFile({{SampleMap(), "a", 0, 0}});
  // Cuts the map to 100 digits but leaves the count and the other keys valid, so the refusal comes
  // from the map itself.
  badFirst.replace(badFirst.find(SampleMap()), 240, SampleMap().substr(0, 100));
  const std::pair<const char*, std::string> files[] = {
      {"leer.lvl", ""},
      {"ohne-anzahl.lvl", "[Level1]\r\nLevel=" + SampleMap() + "\r\n"},
      {"null.lvl", "[Anzahlen]\r\nLevel=0\r\n"},
      {"kurz.lvl", badFirst},
  };
  for (const auto& [name, bytes] : files) {
    Write(folder.File(name), bytes);
    const EditorLoadResult refused = model.LoadPlainFile(folder.File(name));
    EXPECT_FALSE(refused.Loaded) << name;
    ASSERT_TRUE(refused.Message) << name;
    // The caption tells the two kinds of failure apart: "Fehler" for a file that was read but does
    // not hold a usable collection, "Quorbel" for one that could not be read at all.
    EXPECT_EQ(refused.Message->Caption, "Fehler");
  }
  // A file that is not there is named as missing, not taken for the scrambled form.
  const auto missing = model.LoadPlainFile(folder.File("fehlt.lvl"));
  EXPECT_FALSE(missing.Loaded);
  ASSERT_TRUE(missing.Message);
  EXPECT_EQ(missing.Message->Caption, "Quorbel");
  EXPECT_NE(missing.Message->Text.find("fehlt.lvl"), std::string::npos) << missing.Message->Text;
  EXPECT_NE(missing.Message->Text.find("nicht gefunden"), std::string::npos)
      << missing.Message->Text;
  const auto unreadable = model.LoadPlainFile(folder.File(""));  // the folder itself
  EXPECT_FALSE(unreadable.Loaded);
  ASSERT_TRUE(unreadable.Message);
  EXPECT_EQ(unreadable.Message->Caption, "Quorbel");

  EXPECT_EQ(model.EditorLevels, before);
  EXPECT_EQ(model.CurrentLevel, 1);
  EXPECT_TRUE(model.Modified);
  EXPECT_TRUE(host.draws.empty());
  EXPECT_EQ(host.passwort, "ungespeichert");
  // Comes last because it stores the shown level and so changes the collection compared above.
  EXPECT_EQ(StoredMap(model.CurrentLevel), shownMap);
}

// Runs under an address space limit in editor_out_of_memory.
TEST_F(EditorFilesTest, RunningOutOfMemoryWhileLoadingKeepsEverything) {
  // Without a limit the load would not run out of memory and the expected refusal would not come,
  // so the test is skipped.
  if (!TestLevels::AddressSpaceLimited()) GTEST_SKIP() << "runs in editor_out_of_memory";
  MakeThreeLevels();
  const LevelCollection before = model.EditorLevels;
  const std::string path = folder.File("gross.lvl");
  Write(path, TestLevels::ManyShortSections());
  const EditorLoadResult refused = model.LoadPlainFile(path);
  EXPECT_FALSE(refused.Loaded);
  ASSERT_TRUE(refused.Message);
  EXPECT_EQ(refused.Message->Text,
            "Die Datei „" + path + "“ kann nicht gelesen werden (nicht genug Arbeitsspeicher).");
  EXPECT_EQ(model.EditorLevels, before);
  EXPECT_EQ(model.CurrentLevel, 1);
}

// Root passes every permission check: this case runs as an ordinary user in
// editor_write_protected.
TEST_F(EditorFilesTest, BothSavesRefuseAWriteProtectedFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "runs as an ordinary user in editor_write_protected";
  model.PressAt(X(3), Y(3));
  const std::string path = folder.File("geschuetzt.lvl");
  Write(path, "geschützt");
  std::filesystem::permissions(path, std::filesystem::perms(0444));
  // Both saves run while the list is built, before the first message is checked. The mode 0444
  // still allows reading, so the content can be compared at the end.
  for (const auto& message : {model.SavePlainFile(path), model.SaveScrambledFile(path)}) {
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Text,
              "Die Datei „" + path + "“ kann nicht geschrieben werden (Zugriff verweigert).");
  }
  EXPECT_TRUE(model.Modified);
  EXPECT_EQ(Read(path), "geschützt");
}

// Root passes every permission check: this case runs as an ordinary user in
// editor_write_protected. The old file may be written but not read: a save that wrote over it
// all the same would drop the sections the merge keeps.
TEST_F(EditorFilesTest, APlainSaveOverAFileItCannotReadKeepsThatFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "runs as an ordinary user in editor_write_protected";
  model.PressAt(X(3), Y(3));
  const std::string path = folder.File("fremd.lvl");
  const std::string old = "[Anzahlen]\r\nLevel=1\r\n[Level1]\r\nLevel=x\r\n[Notizen]\r\nA=b\r\n";
  Write(path, old);
  std::filesystem::permissions(path, std::filesystem::perms(0200));
  const auto message = model.SavePlainFile(path);
  // Gives back the right to read before the checks, because the last one reads the file itself.
  std::filesystem::permissions(path, std::filesystem::perms(0600));
  ASSERT_TRUE(message);
  EXPECT_EQ(message->Text,
            "Die Datei „" + path + "“ kann nicht geöffnet werden (Zugriff verweigert).");
  EXPECT_TRUE(model.Modified);
  EXPECT_EQ(Read(path), old);
}

// A named pipe as the file of "Laden" or of a save is refused at once and never opened (the
// releaser would let an open that blocked go on).
TEST_F(EditorFilesTest, APipeIsRefusedAtOnce) {
  model.PressAt(X(3), Y(3));
  const std::string pipe = folder.File("pipe.lvl");
  ASSERT_TRUE(MakePipe(pipe));
  // Opening a named pipe for reading normally blocks until a writer opens it. Created before the
  // load and kept to the end of the test, it ensures that such an open makes the test fail rather
  // than hang.
  const PipeReleaser releaser(pipe);
  const std::string refusal = "das ist keine gewöhnliche Datei";
  const auto load = model.LoadPlainFile(pipe);
  EXPECT_FALSE(load.Loaded);
  ASSERT_TRUE(load.Message);
  EXPECT_NE(load.Message->Text.find(refusal), std::string::npos) << load.Message->Text;
  for (const auto& message : {model.SavePlainFile(pipe), model.SaveScrambledFile(pipe)}) {
    ASSERT_TRUE(message);
    EXPECT_NE(message->Text.find(refusal), std::string::npos) << message->Text;
  }
  EXPECT_TRUE(model.Modified);
  EXPECT_FALSE(releaser.ReleasedAReader());
}

TEST_F(EditorFilesTest, AFailedSaveKeepsModifiedAndTheOldFile) {
  model.PressAt(X(3), Y(3));
  // The folder itself does not exist, so neither form can create its file. A failed plain save
  // must not clear Modified as a successful one does.
  const std::string missingFolder = folder.File("fehlt") + "/x.lvl";
  for (const auto& message :
       {model.SavePlainFile(missingFolder), model.SaveScrambledFile(missingFolder)}) {
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Caption, "Quorbel");
  }
  EXPECT_TRUE(model.Modified);
}

TEST_F(EditorFilesTest, ACountAbove99LoadsIntoTheFieldAsTheFieldTakesIt) {
  const std::string path = folder.File("viel.lvl");
  // A count of 150 fits the 8 bits of the entry, so it reaches the host unchanged.
  Write(path, WritePlainLevelFile({{SampleMap(), "a", 150, 150}}));
  ASSERT_TRUE(model.LoadPlainFile(path).Loaded);
  EXPECT_EQ(host.spreng, 150);  // the recording host does not clamp; the window's spin edit does
  EXPECT_FALSE(model.Modified);
}

TEST_F(EditorFilesTest, ARefusedMapIsNamedByLevelRowColumnAndCharacter) {
  std::string letter = SampleMap();
  // Index 27 is row 1, column 7 counted from zero; the message counts from one and names row 2,
  // column 8.
  letter[1 * 20 + 7] = 'Q';
  const LevelEntry good{SampleMap(), "a", 0, 0};
  std::string gap = WritePlainLevelFile({good, good, good});
  // Both names have eight characters and the count still says 3, so the file promises a level 2
  // for which there is no data.
  gap.replace(gap.find("[Level2]"), 8, "[Anders]");  // level 2 has no section
  const std::string failure = "Fehler beim Laden der Datei. ";
  const std::pair<std::string, std::string> cases[] = {
      {WritePlainLevelFile({{letter, "a", 0, 0}}),
       "Level 1 kann nicht angezeigt werden. Die Karte enthält in Zeile 2, Spalte 8 das Zeichen "
       "\"Q\", das keine Ziffer ist."},
      {WritePlainLevelFile({{SampleMap().substr(0, 100), "a", 0, 0}}),
       "Level 1 kann nicht angezeigt werden. Die Karte hat 100 statt 240 Zeichen."},
      {gap, "Level 2 kann nicht angezeigt werden. Die Datei enthält keine Daten für dieses Level."},
  };
  for (const auto& [bytes, text] : cases) {
    Write(folder.File("karte.lvl"), bytes);
    const EditorLoadResult refused = model.LoadPlainFile(folder.File("karte.lvl"));
    EXPECT_FALSE(refused.Loaded) << text;
    EXPECT_EQ(refused.Message, (Message{"Fehler", failure + text}));
  }
  EXPECT_EQ(model.LevelCount(), 1);
}

TEST_F(EditorFilesTest, MapsWithTheDigitsSevenToNineLoadAndAreStoredBackAsTheyStand) {
  std::string map = SampleMap();
  map[0] = '9';
  map[239] = '7';
  map[100] = '8';
  std::string second = SampleMap('9');
  const std::string path = folder.File("neun.lvl");
  Write(path, WritePlainLevelFile({{map, "a", 0, 0}, {second, "b", 0, 0}}));
  ASSERT_TRUE(model.LoadPlainFile(path).Loaded);
  EXPECT_EQ(model.EditorGrid(0, 0), 9);
  EXPECT_EQ(model.SwitchLevel(1), std::nullopt);
  // Switching there and back stores both levels from the grid, so the maps compared below are what
  // the editor wrote and not what the file held.
  EXPECT_EQ(model.SwitchLevel(0), std::nullopt);
  EXPECT_EQ(model.EditorLevels[1].Map, second);
  EXPECT_EQ(StoredMap(0), map);
}

TEST_F(EditorFilesTest, PasswordsLongerThanTheFileFormsKeepAreShortenedAndNamed) {
  struct Case {
    std::vector<std::size_t> lengths;
    // Comes with a successful load: the message is then a note and not a refusal. It is empty if
    // nothing was shortened.
    std::optional<Message> note;
  };
  // The limit of 335 is still allowed: 335 passes without a note and 336 is cut by one character.
  // In the last case level 2 has exactly 335 and is missing from the list of levels named.
  const Case cases[] = {
      {{335, 20}, std::nullopt},
      {{20, 336},
       Message{"Hinweis",
               "Das Passwort von Level 2 ist länger als 335 Zeichen und wurde "
               "auf 335 Zeichen gekürzt."}},
      {{400, 335, 336, 5000},
       Message{"Hinweis",
               "Die Passwörter der Level 1, 3 und 4 sind länger als 335 Zeichen "
               "und wurden auf 335 Zeichen gekürzt."}},
  };
  const std::string path = folder.File("lang.lvl");
  for (const Case& test : cases) {
    LevelCollection levels;
    for (std::size_t length : test.lengths)
      levels.push_back({SampleMap(), std::string(length, 'w'), 0, 0});
    Write(path, WritePlainLevelFile(levels));
    const EditorLoadResult loaded = model.LoadPlainFile(path);
    ASSERT_TRUE(loaded.Loaded);
    EXPECT_EQ(loaded.Message, test.note);
    for (std::size_t i = 0; i < test.lengths.size(); ++i) {
      EXPECT_EQ(model.EditorLevels[i].Password.size(), std::min<std::size_t>(test.lengths[i], 335));
    }
    // Level 1 is shown after the load, so the field must hold the shortened password as well.
    EXPECT_EQ(host.passwort.size(), std::min<std::size_t>(test.lengths[0], 335));
  }
}

}  // namespace
