// The designer's tools of the editor's model: selection with copy, cut and paste, flood fill,
// lines, the status line's texts, and the file the collection belongs to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "editor/EditorHistory.h"
#include "editor/EditorModel.h"
#include "levels/LevelFile.h"
#include "support/LegendMap.h"
#include "support/RecordingEditorHost.h"
#include "support/RunTool.h"
#include "support/ScratchFolder.h"

using namespace quorbel;

namespace {

class EditorToolsTest : public ::testing::Test {
 protected:
  RecordingEditorHost host;
  EditorModel model{host};

  static int X(int c) { return 32 * c + 9; }
  static int Y(int r) { return 32 * r + 23; }
  // Shows `rows` (legend characters, free cells around them) as level 1.
  void Show(const Rows& rows) {
    model.EditorLevels = {Level(rows, {.layout = {.fill = '.'}})};
    ASSERT_EQ(model.LoadEditorLevel(0), std::nullopt);
  }
  std::string Grid() { return quorbel::Show(model.EditorGrid); }
  static std::string Expect(const Rows& rows) { return Expected(rows, {.fill = '.'}); }
  void Select(int c0, int r0, int c1, int r1) {
    model.StartSelection(X(c0), Y(r0));
    model.DragRectangleTo(X(c1), Y(r1));
    model.FinishRectangle();
  }
};

TEST_F(EditorToolsTest, ASelectionMarksTheCellsAsTheyAreAndChangesNone) {
  Show({"E@*", "oo#"});
  model.SelectKind(CellWall);
  Select(2, 1, 0, 0);  // dragged up and to the left, over the player and the earth
  EXPECT_EQ(Grid(), Expect({"E@*", "oo#"}));
  EXPECT_FALSE(model.Modified);
  EXPECT_TRUE(model.HasSelection());
  // Marked as what each cell holds, not as the kind the mouse paints.
  std::set<std::pair<int, int>> marked;
  for (const auto& draw : host.previews) {
    EXPECT_EQ(draw.kind, model.EditorGrid(draw.c, draw.r)) << draw.c << "," << draw.r;
    marked.insert({draw.c, draw.r});
  }
  EXPECT_EQ(marked.size(), 6u);
  host.Forget();
  model.PressAt(X(9), Y(9));  // painting ends the marking: the cells are drawn as they are
  EXPECT_EQ(host.draws.size(), 7u);
}

TEST_F(EditorToolsTest, CopyAndPasteIntoAnotherLevelCutAtTheGridsEdge) {
  Show({"E@*o", "#:::"});
  Select(2, 0, 3, 1);
  host.Forget();
  ASSERT_TRUE(model.Copy());
  EXPECT_EQ(host.draws.size(), 4u) << "copying ends the marking: the cells are drawn as they are";
  model.AppendLevel(0);
  ASSERT_TRUE(model.Paste(X(19), Y(10)));  // only the left column of the block fits
  EXPECT_TRUE(model.Modified);
  EXPECT_EQ(Grid(), Expect({"E@", "", "", "", "", "", "", "", "", "", "...................*",
                            "...................:"}));
  const CellKind below = model.EditorGrid(5, PlayfieldRows);  // the ring under the last row
  ASSERT_TRUE(model.Paste(X(5), Y(11)));                      // only the top row fits
  EXPECT_EQ(model.EditorGrid(5, 11), CellSun);
  EXPECT_EQ(model.EditorGrid(5, PlayfieldRows), below);
  model.Modified = false;
  EXPECT_FALSE(model.Paste(-1, Y(3)));  // beyond the grid
  EXPECT_FALSE(model.Modified);
}

TEST_F(EditorToolsTest, CutLeavesFreeCellsButThePlayerAndTheEarthStay) {
  Show({"E@*", "oo#"});
  Select(0, 0, 2, 1);
  ASSERT_TRUE(model.Cut());
  EXPECT_EQ(Grid(), Expect({"E@"}));
  EXPECT_TRUE(model.Modified);
  // What was cut is pasted whole; the player and the earth move to their copied cells, as
  // painting them does, and leave stardust.
  ASSERT_TRUE(model.Paste(X(5), Y(5)));
  EXPECT_EQ(Grid(), Expect({"::", "", "", "", "", ".....E@*", ".....oo#"}));
}

TEST_F(EditorToolsTest, NothingSelectedOrCopiedDoesNothing) {
  Show({"E@*"});
  EXPECT_FALSE(model.Copy());
  EXPECT_FALSE(model.Cut());
  EXPECT_FALSE(model.Paste(X(4), Y(4)));
  EXPECT_EQ(Grid(), Expect({"E@*"}));
  EXPECT_FALSE(model.Modified);
}

TEST_F(EditorToolsTest, FloodFillTakesTheAreaJoinedBySidesOnly) {
  // From the top the fill goes down and to the left, from the bottom left up and to the right.
  for (const auto& [c, r] : {std::pair{2, 0}, std::pair{0, 2}}) {
    Show({"E@::#", "#::#:", "::#..", "#...."});
    model.SelectKind(CellMoon);
    model.FloodFill(X(c), Y(r));
    // The stardust at (4, 1) touches the area only at a corner, (0, 2) through (1, 2).
    EXPECT_EQ(Grid(), Expect({"E@oo#", "#oo#:", "oo#..", "#...."})) << c << "," << r;
    EXPECT_TRUE(model.Modified);
  }
}

TEST_F(EditorToolsTest, FloodFillOfTheSameKindOrFromPlayerOrEarthChangesNothing) {
  Show({"E@::"});
  for (int at : {0, 1, 2}) {
    model.SelectKind(at == 2 ? CellStardust : CellMoon);
    model.FloodFill(X(at), Y(0));
  }
  EXPECT_EQ(Grid(), Expect({"E@::"}));
  EXPECT_FALSE(model.Modified);
  model.SelectKind(CellEarth);  // one earth: a fill with it is a press that moves it
  model.FloodFill(X(10), Y(10));
  EXPECT_EQ(model.EditorGrid(10, 10), CellEarth);
  EXPECT_EQ(model.EditorGrid(0, 0), CellStardust);
}

TEST_F(EditorToolsTest, ALineRunsFromTheCellPaintedLastAndSkipsPlayerAndEarth) {
  Show({"E@"});
  model.SelectKind(CellWall);
  model.LineTo(X(4), Y(3));  // nothing painted yet: a press
  EXPECT_EQ(Grid(), Expect({"E@", "", "", "....#"}));
  model.LineTo(X(0), Y(3));
  model.LineTo(X(4), Y(0));  // diagonal, then on to the top row past the player
  model.PressAt(X(9), Y(5));
  model.LineTo(X(9), Y(5));  // to the same cell: that cell alone
  EXPECT_EQ(Grid(), Expect({"E@..#", "..##.", ".#...", "#####", "", ".........#"}));
  model.SelectKind(CellPlayer);  // the player moves, it draws no line
  model.LineTo(X(7), Y(7));
  EXPECT_EQ(model.EditorGrid(7, 7), CellPlayer);
  EXPECT_EQ(model.EditorGrid(8, 6), CellEmpty);
}

TEST_F(EditorToolsTest, ALineStartsAfreshOnAnotherLevel) {
  Show({"E@"});
  model.SelectKind(CellSun);
  model.PressAt(X(5), Y(5));
  model.AppendLevel(0);
  model.LineTo(X(8), Y(5));
  EXPECT_EQ(Grid(), Expect({"E@", "", "", "", "", "........*"}));
}

TEST_F(EditorToolsTest, EveryToolIsOneUndoStep) {
  Show({"E@*", ":::"});
  EditorHistory history(model, [] {});
  const std::string start = Grid();
  Select(0, 1, 2, 1);
  model.Cut();
  history.Record();
  model.Paste(X(6), Y(6));
  history.Record();
  model.SelectKind(CellWall);
  model.FloodFill(X(10), Y(10));
  history.Record();
  model.PressAt(X(0), Y(11));
  model.LineTo(X(19), Y(11));
  history.Record();
  const std::string end = Grid();
  for (int k = 0; k < 5; ++k) history.Undo();
  EXPECT_EQ(Grid(), start);
  for (int k = 0; k < 5; ++k) history.Redo();
  EXPECT_EQ(Grid(), end);
}

TEST_F(EditorToolsTest, TheStatusLineNamesTheCellAndCountsSunsMoonsAndFreeCells) {
  Show({"E@*o", "#*.9"});
  EXPECT_EQ(model.CellStatus(X(2), Y(0)), "Spalte 3, Zeile 1: Sonne");
  EXPECT_EQ(model.CellStatus(X(1), Y(0)), "Spalte 2, Zeile 1: Quorbel");
  EXPECT_EQ(model.CellStatus(X(3), Y(1)), "Spalte 4, Zeile 2: 9");
  EXPECT_EQ(model.CellStatus(X(19), Y(11)), "Spalte 20, Zeile 12: frei");
  EXPECT_EQ(model.CellStatus(640, 5), "");
  EXPECT_EQ(model.CountStatus(), "Sonnen: 2, Monde: 1, frei: 233");
  model.SelectKind(CellMoon);
  model.PressAt(X(10), Y(10));  // the grid as painted, not as stored
  EXPECT_EQ(model.CountStatus(), "Sonnen: 2, Monde: 2, frei: 232");
}

class EditorCollectionFileTest : public EditorToolsTest {
 protected:
  ScratchFolder folder;
};

TEST_F(EditorCollectionFileTest, TheStatusNamesTheFileAndMarksUnsavedChanges) {
  EXPECT_EQ(model.FileStatus(), "Neue Levelsammlung");
  model.PressAt(X(5), Y(5));
  EXPECT_EQ(model.FileStatus(), "Neue Levelsammlung *");
  const std::string path = folder.File("tour.lvl");
  model.LevelSichern(0);
  ASSERT_EQ(model.SavePlainFile(path), std::nullopt);
  EXPECT_EQ(model.CollectionFile, path);
  EXPECT_EQ(model.FileStatus(), "tour.lvl");
  model.PressAt(X(6), Y(5));
  EXPECT_EQ(model.FileStatus(), "tour.lvl *");
  ASSERT_EQ(model.SaveScrambledFile(folder.File("geheim.lvl")), std::nullopt);
  EXPECT_EQ(model.FileStatus(), "tour.lvl *");  // the scrambled form is not the collection's
  model.NewCollection();
  EXPECT_EQ(model.CollectionFile, "");
  ASSERT_TRUE(model.LoadPlainFile(path).Loaded);
  EXPECT_EQ(model.FileStatus(), "tour.lvl");
}

// The overwrite trap: a save over a file that is not the collection's own asks first.
TEST_F(EditorCollectionFileTest, OnlyAnotherExistingFileIsReplacedAfterAQuestion) {
  const std::string own = folder.File("eigen.lvl");
  const std::string other = folder.File("fremd.lvl");
  std::ofstream(other) << WritePlainLevelFile({{SampleMap(), "Fremd", 0, 0}});
  const Message question{"Frage", "Die Datei fremd.lvl existiert bereits. Ersetzen?",
                         MessageKind::Question};
  EXPECT_EQ(model.ReplaceQuestion(own, false), std::nullopt);  // not there yet
  EXPECT_EQ(model.ReplaceQuestion(other, false), question);
  EXPECT_EQ(model.ReplaceQuestion(other, true), question);
  ASSERT_EQ(model.SavePlainFile(own), std::nullopt);
  EXPECT_EQ(model.ReplaceQuestion(own, false), std::nullopt);
  EXPECT_EQ(model.ReplaceQuestion(folder.File("./eigen.lvl"), false), std::nullopt);
  // The scrambled form over the collection's plain file would lose it for "Laden".
  EXPECT_EQ(model.ReplaceQuestion(own, true)->Text,
            "Die Datei eigen.lvl existiert bereits. Ersetzen?");
  ASSERT_EQ(model.SaveScrambledFile(other), std::nullopt);
  EXPECT_EQ(model.ReplaceQuestion(other, true), std::nullopt);
  EXPECT_EQ(model.ReplaceQuestion(other, false), question);
  model.NewCollection();  // a new collection owns no file
  EXPECT_NE(model.ReplaceQuestion(own, false), std::nullopt);
  EXPECT_NE(model.ReplaceQuestion(other, true), std::nullopt);
}

// The tape of "Lösbar?" kept beside the collection, as quorbel-levels play replays it.
TEST_F(EditorCollectionFileTest, ASavedSolutionReplaysWithTheToolAndNamesItsLevel) {
  const auto unsaved = model.SaveSolution(1, 5, "R R L L L");
  EXPECT_TRUE(unsaved.Path.empty());
  ASSERT_TRUE(unsaved.Message);
  EXPECT_EQ(unsaved.Message->Caption, "Hinweis");
  model.SelectKind(CellSun);
  model.PressAt(X(3), Y(0));  // earth (0, 0), player (1, 0), the sun two cells to his right
  model.LevelSichern(0);
  const std::string collection = folder.File("tour.lvl");
  ASSERT_EQ(model.SavePlainFile(collection), std::nullopt);
  const auto saved = model.SaveSolution(1, 5, "R R L L L");
  ASSERT_EQ(saved.Message, std::nullopt);
  EXPECT_EQ(saved.Path, folder.File("tour-level1.tape"));
  std::ifstream file(saved.Path);
  std::string first;
  std::getline(file, first);
  EXPECT_EQ(first, "# Lösung von Level 1 aus tour.lvl, gefunden von „Lösbar?“: 5 Tastendrücke.");
  const ToolRun run = RunTool({"play", collection, "1", "@" + saved.Path});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("Tja nu, das wars dann schon."), std::string::npos) << run.out;
}

// A text editor's UTF-8 (with its byte order mark) read as the code page turned "Müde" into
// "MÃ¼de" without a word.
TEST_F(EditorCollectionFileTest, AUtf8FileIsConvertedWhereEveryCharacterFits) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string fits = folder.File("utf8.lvl");
  std::ofstream(fits, std::ios::binary) << bom + WritePlainLevelFile({{SampleMap(),
                                                                       "M\xC3\xBC"
                                                                       "de\xE2\x82\xAC",
                                                                       0, 0}});
  ASSERT_TRUE(model.LoadPlainFile(fits).Loaded);
  EXPECT_EQ(model.EditorLevels[0].Password,
            "M\xFC"
            "de\x80");  // Müde€ in Windows-1252
  // Saved back in the code page, without the mark.
  model.LevelSichern(0);
  ASSERT_EQ(model.SavePlainFile(fits), std::nullopt);
  std::ifstream back(fits, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(back)), {});
  EXPECT_FALSE(bytes.starts_with(bom));
  EXPECT_NE(bytes.find("Passwort=M\xFC"
                       "de\x80"),
            std::string::npos);

  const std::string unfit = folder.File("pfeil.lvl");
  std::ofstream(unfit, std::ios::binary)
      << bom +
             WritePlainLevelFile({{SampleMap(), "ok", 0, 0}, {SampleMap(), "a\xE2\x86\x92", 0, 0}});
  const EditorLoadResult refused = model.LoadPlainFile(unfit);
  EXPECT_FALSE(refused.Loaded);
  ASSERT_TRUE(refused.Message);
  EXPECT_EQ(refused.Message->Text,
            "Fehler beim Laden der Datei. Sie ist als UTF-8 gespeichert, und das Passwort von "
            "Level 2 enthält das Zeichen „→“, das es in Level-Dateien (Windows-1252) nicht gibt.");
  EXPECT_EQ(model.EditorLevels[0].Password,
            "M\xFC"
            "de\x80");  // nothing replaced
  // A byte that starts no character (0xC0 begins only overlong forms) is named by its code.
  const std::string broken = folder.File("kaputt.lvl");
  std::ofstream(broken, std::ios::binary)
      << bom + WritePlainLevelFile({{SampleMap(), "a\xC0\x80", 0, 0}});
  const EditorLoadResult garbled = model.LoadPlainFile(broken);
  ASSERT_TRUE(garbled.Message);
  EXPECT_NE(garbled.Message->Text.find("„\\xC0“"), std::string::npos) << garbled.Message->Text;
  // A save over it would mix the two: it is refused, and the file stays.
  const auto kept = model.SavePlainFile(unfit);
  ASSERT_TRUE(kept);
  EXPECT_NE(kept->Text.find("„→“"), std::string::npos) << kept->Text;
  std::ifstream still(unfit, std::ios::binary);
  EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(still)), {}).starts_with(bom));
}

// A save killed before its rename leaves the new file under a temporary name beside the old.
TEST_F(EditorCollectionFileTest, ACompleteCopyLeftByAKilledSaveIsOfferedAndACutOneRemoved) {
  const std::string path = folder.File("tour.lvl");
  std::ofstream(path, std::ios::binary) << WritePlainLevelFile({{SampleMap(), "Alt", 0, 0}});
  const LevelCollection newer(3, LevelEntry{SampleMap('#'), "Neu", 1, 2});
  const std::string whole = WritePlainLevelFile(newer);
  const std::string complete = folder.File(".quorbel-0000000a.tmp");
  const std::string cut = folder.File(".quorbel-0000000b.tmp");
  const std::string picture = folder.File(".quorbel-0000000c.tmp");
  std::ofstream(complete, std::ios::binary) << whole;
  std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2);
  std::ofstream(picture, std::ios::binary) << "BM\x36\x00";
  ASSERT_TRUE(model.LoadPlainFile(path).Loaded);

  const auto copy = model.FindLeftCopy();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Path, complete);
  EXPECT_FALSE(std::filesystem::exists(cut));
  EXPECT_TRUE(std::filesystem::exists(picture));  // no level file: its end cannot be told
  EXPECT_EQ(model.LeftCopyQuestion(*copy).Text,
            "Neben tour.lvl liegt eine vollständige Levelsammlung mit 3 Leveln von einem "
            "Speichern, das vor dem Umbenennen abgebrochen wurde. Soll sie statt der Datei "
            "geöffnet werden?");
  model.TakeLeftCopy(*copy);
  EXPECT_EQ(model.EditorLevels, newer);
  EXPECT_TRUE(model.Modified);
  EXPECT_EQ(model.CollectionFile, path);
  EXPECT_FALSE(std::filesystem::exists(complete));
  EXPECT_FALSE(model.FindLeftCopy());
}

// A jump by password reaches only the last level that has it.
TEST_F(EditorCollectionFileTest, LevelsSharingAPasswordAreWarnedAbout) {
  model.EditorLevels = {{SampleMap(), "A", 0, 0},
                        {SampleMap(), "B", 0, 0},
                        {SampleMap(), "A", 0, 0},
                        {SampleMap(), "B", 0, 0}};
  const auto warning = model.PasswordWarning();
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->Caption, "Hinweis");
  EXPECT_EQ(warning->Text,
            "Warnung: Level 1 hat dasselbe Passwort wie Level 3; ein Sprung mit dem Passwort "
            "erreicht nur Level 3.\nWarnung: Level 2 hat dasselbe Passwort wie Level 4; ein "
            "Sprung mit dem Passwort erreicht nur Level 4.");
  model.EditorLevels[3].Password = "D";
  model.EditorLevels[2].Password = "C";
  EXPECT_EQ(model.PasswordWarning(), std::nullopt);
}

}  // namespace
