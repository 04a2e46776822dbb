// The designer's tools beyond painting (selection, copy, cut and paste, flood fill, lines) and
// the texts of the status line.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "editor/EditorModel.h"
#include "levels/LevelMap.h"
#include "texts/Text.h"

namespace quorbel {

namespace {

// Takes pixels, not cells. Negative values must be refused before the division by TileSize, which
// rounds towards zero and would turn -1 into cell 0.
bool Inside(int x, int y) {
  return x >= 0 && x < PlayfieldWidth && y >= 0 && y < PlayfieldHeight;
}

}  // namespace

// The clipboard is left alone, so a copied block can still be pasted afterwards. With lastCol_ at
// NoCell the next LineTo is a plain press.
void EditorModel::ForgetToolState() {
  selection_.reset();
  selectionMarked_ = false;
  lastCol_ = lastRow_ = NoCell;
}

// Takes away only the drawn mark by redrawing the cells from the grid; selection_ itself stays,
// which Cut relies on after Copy.
void EditorModel::UnmarkSelection() {
  if (!selection_ || !selectionMarked_) return;
  selectionMarked_ = false;
  for (int c = selection_->left; c <= selection_->right; ++c) {
    for (int r = selection_->top; r <= selection_->bottom; ++r) {
      host_.DrawEditorCell(EditorGrid(c, r), c, r);
    }
  }
  host_.PresentEditor();
}

bool EditorModel::Copy() {
  if (!selection_) return false;
  const CellRectangle area = *selection_;
  // Both edges belong to the selection, hence the + 1: columns 2 to 4 make 3. Cells are stored row
  // by row, the order Paste reads them in.
  CellBlock block{area.right - area.left + 1, area.bottom - area.top + 1, {}};
  for (int r = area.top; r <= area.bottom; ++r) {
    for (int c = area.left; c <= area.right; ++c) block.cells.push_back(EditorGrid(c, r));
  }
  clipboard_ = std::move(block);
  UnmarkSelection();
  return true;
}

bool EditorModel::Cut() {
  if (!Copy()) return false;
  const CellRectangle area = *selection_;
  for (int c = area.left; c <= area.right; ++c) {
    for (int r = area.top; r <= area.bottom; ++r) {
      if (PaintKindAt(CellEmpty, c, r)) Modified = true;
    }
  }
  host_.PresentEditor();
  return true;
}

bool EditorModel::Paste(int x, int y) {
  if (!clipboard_ || !Inside(x, y)) return false;
  UnmarkSelection();
  const int left = x / TileSize;
  const int top = y / TileSize;
  const CellBlock& block = *clipboard_;
  // A block reaching past the right or bottom edge is clipped there. The index still counts the
  // block's full width: in a block 5 wide, row 1 starts at index 5 even if only 2 columns fit.
  for (int r = 0; r < block.rows && top + r < PlayfieldRows; ++r) {
    for (int c = 0; c < block.columns && left + c < PlayfieldColumns; ++c) {
      const CellKind kind = block.cells[static_cast<std::size_t>(r * block.columns + c)];
      if (PaintKindAt(kind, left + c, top + r)) Modified = true;
    }
  }
  host_.PresentEditor();
  return true;
}

void EditorModel::FloodFill(int x, int y) {
  if (!Inside(x, y)) return;
  const int c0 = x / TileSize;
  const int r0 = y / TileSize;
  const CellKind from = EditorGrid(c0, r0);
  const auto to = static_cast<CellKind>(SelectedKind);
  // One player and one earth: a fill of them is a press.
  if (to == CellPlayer || to == CellEarth) {
    PressAt(x, y);
    return;
  }
  // If both kinds were equal, painted cells would go on matching `from` and the loop would never
  // end.
  if (from == to || IsEarthOrPlayer(c0, r0)) return;
  UnmarkSelection();
  std::vector<std::pair<int, int>> open{{c0, r0}};
  while (!open.empty()) {
    const auto [c, r] = open.back();
    open.pop_back();
    // Neighbours are pushed unchecked, so the bounds are tested here, before the grid is read. A
    // cell pushed twice is dropped by the next test, as it no longer holds `from`.
    if (c < 0 || c >= PlayfieldColumns || r < 0 || r >= PlayfieldRows) continue;
    if (EditorGrid(c, r) != from || IsEarthOrPlayer(c, r)) continue;
    PaintKindAt(to, c, r);
    open.insert(open.end(), {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}});
  }
  Modified = true;
  host_.PresentEditor();
}

void EditorModel::LineTo(int x, int y) {
  const bool unique = SelectedKind == CellPlayer || SelectedKind == CellEarth;
  if (!Inside(x, y) || lastCol_ == NoCell || unique) {
    PressAt(x, y);
    return;
  }
  UnmarkSelection();
  const int c1 = x / TileSize;
  const int r1 = y / TileSize;
  // Bresenham's line: every cell it passes is painted, with no gap at a diagonal step.
  int c = lastCol_;
  int r = lastRow_;
  const int dc = std::abs(c1 - c);
  const int dr = -std::abs(r1 - r);
  const int stepC = c < c1 ? 1 : -1;
  const int stepR = r < r1 ? 1 : -1;
  // dr is zero or negative, so the error weighs both axes. From (0,0) to (3,1): dc 3, dr -1, error
  // 2; the cells are (0,0), (1,0), (2,1), (3,1).
  int error = dc + dr;
  while (true) {
    if (!IsEarthOrPlayer(c, r)) {
      Modified = true;
      PaintKindAt(static_cast<CellKind>(SelectedKind), c, r);
    }
    // Tested after painting, so the end cell is included and a line of one cell still paints it.
    if (c == c1 && r == r1) break;
    const int twice = 2 * error;
    // Both tests use the value taken before either step; when both hold, the move is diagonal.
    if (twice >= dr) error += dr, c += stepC;
    if (twice <= dc) error += dc, r += stepR;
  }
  // The next line starts where this one ended, so successive calls draw a connected path.
  lastCol_ = c1;
  lastRow_ = r1;
  host_.PresentEditor();
}

std::string EditorModel::FileStatus() const {
  const std::string name = CollectionFile.empty()
                               ? Text(TextId::StatusNewCollection)
                               : std::filesystem::path(CollectionFile).filename().string();
  return Modified ? Format(TextId::StatusUnsaved, {{"file", name}}) : name;
}

// Columns and rows are shown counting from 1. A kind beyond the CellKinds table appears as its
// bare number.
std::string EditorModel::CellStatus(int x, int y) const {
  if (!Inside(x, y)) return {};
  const int c = x / TileSize;
  const int r = y / TileSize;
  const auto kind = static_cast<std::size_t>(EditorGrid(c, r));
  const std::string name =
      kind < CellKinds.size() ? Text(CellKinds[kind].name) : std::to_string(kind);
  return Format(TextId::StatusCell, {{"column", c + 1}, {"row", r + 1}, {"kind", name}});
}

std::string EditorModel::CountStatus() const {
  const auto counts = CountCellKinds(MapOfGrid(EditorGrid));
  return Format(
      TextId::StatusCounts,
      {{"suns", counts[CellSun]}, {"moons", counts[CellMoon]}, {"free", counts[CellEmpty]}});
}

}  // namespace quorbel
