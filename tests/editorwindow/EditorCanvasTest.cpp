// The editor's two-frame buffer against a plain canvas that draws every cell each time: after
// any mix of whole redraws (back and forth, as undo and redo do) and single cells, the shown
// pixels are the same.
#include <gtest/gtest.h>

#include <random>

#include "editorwindow/EditorCanvas.h"
#include "resources/CellPictures.h"

using namespace quorbel;

namespace {

// Fills the cells with kinds 0 to 9, each drawn on its own. The generator comes in by reference
// and moves on, so a second call gives a different grid.
PlayfieldGrid RandomGrid(std::mt19937& random) {
  PlayfieldGrid grid;
  std::uniform_int_distribution<int> kind(0, 9);
  for (int c = 0; c < PlayfieldColumns; ++c) {
    for (int r = 0; r < PlayfieldRows; ++r) grid(c, r) = static_cast<CellKind>(kind(random));
  }
  return grid;
}

TEST(EditorCanvasTest, ShowsWhatDrawingEveryCellShows) {
  const CellPictures pictures = LoadCellPictures();
  const auto& tiles = pictures.ImageList1;
  // A fixed seed gives the same grids on every run, so a failing step can be repeated.
  std::mt19937 random(5);
  const PlayfieldGrid before = RandomGrid(random);
  PlayfieldGrid after = before;
  for (int c = 0; c < PlayfieldColumns; ++c) after(c, 3) = CellWall;  // a filled row

  EditorCanvas canvas;
  PlayfieldCanvas reference;
  // The address is taken before anything is drawn. Each step checks it again, so whoever holds
  // this pointer keeps seeing the current picture although two frames lie behind it.
  const QImage* shown = &canvas.Image();
  const auto both = [&](const PlayfieldGrid& grid) {
    canvas.DrawCells(tiles, grid);
    reference.DrawCells(tiles, [&](int c, int r) { return grid(c, r); });
  };
  // Paints one cell on both canvases without touching the grids, so the next whole redraw has to
  // notice that the shown cell no longer matches the grid drawn before it.
  const auto cell = [&](int kind, int c, int r) {
    canvas.DrawCell(tiles, kind, c, r);
    reference.Draw(tiles.at(static_cast<std::size_t>(kind)), 32 * c, 32 * r);
  };
  QImage preview(32, 32, QImage::Format_RGB32);  // none of the cell pictures
  preview.fill(QColor(255, 0, 255));
  const auto other = [&](int c, int r) {
    canvas.DrawOther(preview, c, r);
    reference.Draw(preview, 32 * c, 32 * r);
  };
  // The order matters, as each step starts from the pixels the one before it left. The moon at (7,
  // 3), for example, replaces a wall of the filled row just before the undo.
  const struct {
    const char* what;
    std::function<void()> step;
  } steps[] = {
      {"first level", [&] { both(before); }},
      {"the fill", [&] { both(after); }},
      {"undo", [&] { both(before); }},
      {"redo", [&] { both(after); }},
      {"a painted cell", [&] { cell(CellMoon, 7, 3); }},
      {"undo after painting", [&] { both(before); }},
      {"redo after painting", [&] { both(after); }},
      {"a cell painted on the kept frame's content", [&] { cell(before(2, 2), 2, 2); }},
      {"another level", [&] { both(RandomGrid(random)); }},
      {"back again", [&] { both(before); }},
      {"a preview over a cell", [&] { other(4, 4); }},
      {"undo while it is shown", [&] { both(after); }},
      {"redo into the frame that held it", [&] { both(before); }},
  };
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    step();
    ASSERT_EQ(&canvas.Image(), shown);
    ASSERT_EQ(canvas.Image(), reference.Image());
  }
}

}  // namespace
