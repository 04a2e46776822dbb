/*
 * Keeps, beside each of two frames, a record of the kind shown in each cell; drawing updates
 * pixels and record together, because a whole redraw trusts the record to decide which cells to
 * skip.
 */
#include "editorwindow/EditorCanvas.h"

#include <utility>

namespace quorbel {

EditorCanvas::EditorCanvas() {
  shownKinds_.fill(-1);
  keptKinds_.fill(-1);
}

void EditorCanvas::DrawCell(const std::array<QImage, PictureCount>& pictures, int kind, int c,
                            int r) {
  shown_.Draw(pictures.at(static_cast<std::size_t>(kind)), TileSize * c, TileSize * r);
  shownKinds_[Cell(c, r)] = kind;
}

void EditorCanvas::DrawOther(const QImage& picture, int c, int r) {
  shown_.Draw(picture, TileSize * c, TileSize * r);
  shownKinds_[Cell(c, r)] = -1;
}

void EditorCanvas::DrawCells(const std::array<QImage, PictureCount>& pictures,
                             const PlayfieldGrid& grid) {
  kept_.DrawCells(pictures, [&](int c, int r) {
    const int kind = grid(c, r);
    int& kept = keptKinds_[Cell(c, r)];
    if (kept == kind) return SkipCell;
    kept = kind;
    return kind;
  });
  // Frame and record must change places together, or the next redraw would compare against the
  // wrong picture.
  shown_.Swap(kept_);
  std::swap(shownKinds_, keptKinds_);
}

}  // namespace quorbel
