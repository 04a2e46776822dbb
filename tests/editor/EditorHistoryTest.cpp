// The editor's undo history over the rules without a window: every kind of step undone and
// redone, the saved state, the number of steps kept.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/EditorHistory.h"
#include "support/LegendMap.h"
#include "support/RecordingEditorHost.h"

using namespace quorbel;

namespace {

class EditorHistoryTest : public ::testing::Test {
 protected:
  RecordingEditorHost host;
  EditorModel model{host};
  int shown = 0;  // how often the history asked the window to follow
  EditorHistory history{model, [this] { ++shown; }};

  static int X(int c) { return 32 * c + 5; }
  static int Y(int r) { return 32 * r + 5; }
  // The shown level as it is painted, in legend characters.
  std::string ShownMap() {
    return ShowMap(model.Snapshot().Levels[static_cast<std::size_t>(model.CurrentLevel)].Map);
  }
  void Stroke(int c, int r) {
    model.PressAt(X(c), Y(r));
    model.DragTo(X(c + 1), Y(r), true);
    history.Record();
  }
};

TEST_F(EditorHistoryTest, EveryKindOfStepIsUndoneAndRedoneWhole) {
  struct Step {
    const char* name;
    std::function<void()> make;
    // What only this step changed, checked after undoing it and again after redoing it.
    std::function<bool()> made;
  };
  const Step steps[] = {
      {"stroke", [this] { Stroke(4, 4); },
       [this] {
         return model.EditorGrid(4, 4) == CellStardust && model.EditorGrid(5, 4) == CellStardust;
       }},
      {"count", [this] { host.spreng = 7; }, [this] { return host.spreng == 7; }},
      {"password", [this] { host.passwort = "Neu"; }, [this] { return host.passwort == "Neu"; }},
      {"new level", [this] { model.AppendLevel(model.CurrentLevel); },
       [this] { return model.LevelCount() == 2 && model.CurrentLevel == 1; }},
      {"rectangle",
       [this] {
         model.SelectKind(CellSun);
         model.StartRectangle(X(0), Y(5));
         model.DragRectangleTo(X(19), Y(11));
         model.FinishRectangle();
       },
       [this] { return model.EditorGrid(0, 11) == CellSun && model.EditorGrid(19, 5) == CellSun; }},
      {"duplicate", [this] { model.DuplicateLevel(model.CurrentLevel); },
       [this] { return model.LevelCount() == 3 && model.CurrentLevel == 2; }},
      {"move", [this] { model.MoveLevel(model.CurrentLevel, -1); },
       [this] { return model.CurrentLevel == 1 && model.EditorLevels[2].Map.size() == 240; }},
      {"delete", [this] { model.DeleteLevel(0); },
       [this] { return model.LevelCount() == 2 && model.EditorLevels[0].Password == "Komet3"; }},
  };
  std::vector<EditorState> before;
  for (const Step& step : steps) {
    before.push_back(model.Snapshot());
    step.make();
    history.Record();
    ASSERT_TRUE(step.made()) << step.name;
  }
  const std::string lastGrid = ShownMap();
  for (std::size_t k = std::size(steps); k-- > 0;) {
    history.Undo();
    EXPECT_FALSE(steps[k].made()) << steps[k].name;
    EXPECT_EQ(model.Snapshot(), before[k]) << steps[k].name;
  }
  EXPECT_EQ(ShownMap(), ShowMap("60" + std::string(238, '5')));  // the fresh start
  EXPECT_FALSE(history.CanUndo());
  for (const Step& step : steps) {
    history.Redo();
    EXPECT_TRUE(step.made()) << step.name;
  }
  EXPECT_EQ(ShownMap(), lastGrid);
  EXPECT_EQ(shown, 2 * static_cast<int>(std::size(steps)));
}

TEST_F(EditorHistoryTest, UndoShowsTheLevelTheStepWasMadeOn) {
  model.AppendLevel(0);
  history.Record();
  Stroke(6, 6);  // on level 2
  ASSERT_EQ(model.SwitchLevel(0), std::nullopt);
  history.Follow();
  history.Undo();
  EXPECT_EQ(model.CurrentLevel, 1);
  EXPECT_EQ(model.EditorGrid(6, 6), CellEmpty);
}

TEST_F(EditorHistoryTest, BackAtTheSavedStateNothingIsModified) {
  Stroke(2, 2);
  Stroke(2, 3);
  model.Modified = false;  // as the plain save leaves it
  history.MarkSaved();
  Stroke(2, 4);
  EXPECT_TRUE(model.Modified);
  history.Undo();
  EXPECT_FALSE(model.Modified);
  history.Undo();
  EXPECT_TRUE(model.Modified);
  history.Redo();
  EXPECT_FALSE(model.Modified);
}

// Undoing past the save and making a new step leaves the saved state behind for good.
TEST_F(EditorHistoryTest, ANewStepAfterUndoingPastTheSaveNeverCountsAsSaved) {
  Stroke(2, 2);
  Stroke(2, 3);
  model.Modified = false;
  history.MarkSaved();
  history.Undo();
  Stroke(9, 9);  // as many steps as at the save, but another state
  history.Undo();
  history.Redo();
  EXPECT_TRUE(model.Modified);
}

TEST_F(EditorHistoryTest, ANewStepAfterAnUndoDropsTheStepsToRedo) {
  Stroke(2, 2);
  Stroke(2, 3);
  history.Undo();
  ASSERT_TRUE(history.CanRedo());
  Stroke(9, 9);
  EXPECT_FALSE(history.CanRedo());
  history.Redo();  // nothing to redo: nothing changes
  EXPECT_EQ(model.EditorGrid(2, 3), CellEmpty);
  EXPECT_EQ(model.EditorGrid(9, 9), CellStardust);
}

TEST_F(EditorHistoryTest, AtLeastTwoHundredStepsGoBackToTheStart) {
  const std::string start = ShownMap();
  for (int k = 0; k < 250; ++k) {
    model.SelectKind(k < 216 ? CellMoon : CellWall);  // the second round paints over the first
    model.PressAt(X(2 + k % 18), Y(k / 18 % 12));
    history.Record();
  }
  int undone = 0;
  while (history.CanUndo()) {
    history.Undo();
    ++undone;
  }
  EXPECT_EQ(undone, 250);
  EXPECT_EQ(ShownMap(), start);
}

// Past the limit the oldest steps go: the rest still undo and redo, back to where the first
// kept step began.
TEST_F(EditorHistoryTest, PastTheLimitTheOldestStepsGo) {
  constexpr int Over = 3;
  std::string oldest;
  for (int k = 0; k < static_cast<int>(EditorHistory::StepLimit) + Over; ++k) {
    if (k == Over) oldest = ShownMap();
    // Each round over the 216 cells paints every cell the other kind than before.
    model.SelectKind((k + k / 216) % 2 == 0 ? CellMoon : CellWall);
    model.PressAt(X(2 + k % 18), Y(k / 18 % 12));
    history.Record();
  }
  const std::string last = ShownMap();
  std::size_t undone = 0;
  while (history.CanUndo()) {
    history.Undo();
    ++undone;
  }
  EXPECT_EQ(undone, EditorHistory::StepLimit);
  EXPECT_EQ(ShownMap(), oldest);
  while (history.CanRedo()) history.Redo();
  EXPECT_EQ(ShownMap(), last);
}

// A field still being typed when Undo comes is a step of its own: Undo takes it back, not the
// step before it.
TEST_F(EditorHistoryTest, UndoFirstRecordsWhatIsStillBeingTyped) {
  Stroke(2, 2);
  host.passwort = "Neu";
  history.Undo();
  EXPECT_NE(host.passwort, "Neu");
  EXPECT_EQ(model.EditorGrid(2, 2), CellStardust);
  history.Redo();
  EXPECT_EQ(host.passwort, "Neu");
}

TEST_F(EditorHistoryTest, NothingChangedRecordsNoStep) {
  model.PressAt(X(0), Y(0));  // the earth's cell: nothing painted
  history.Record();
  model.LevelSichern(0);  // storing the shown level changes nothing one sees
  history.Record();
  EXPECT_FALSE(history.CanUndo());
}

TEST_F(EditorHistoryTest, ForgettingAfterALoadOrANewCollectionLeavesNoStep) {
  Stroke(3, 3);
  model.NewCollection();
  history.Forget();
  EXPECT_FALSE(history.CanUndo());
  Stroke(4, 4);
  history.Undo();
  EXPECT_TRUE(model.Modified);  // the changes of before the new collection were never saved
}

}  // namespace
