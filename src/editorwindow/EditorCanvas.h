#pragma once

#include <QImage>
#include <array>

#include "levels/PlayfieldGrid.h"
#include "resources/PlayfieldCanvas.h"

namespace quorbel {

// The editor's buffer: whole cell pictures only, in two frames. The shown frame is the one
// the paint box copies to the screen; the other keeps the frame shown before the last whole
// redraw. A whole redraw draws into that kept frame only the cells that differ from what it
// shows and then makes it the shown one, so undoing a step (a fill of the whole playfield
// included) and redoing it draw nothing but what changed. Image() stays the same object for
// the canvas's life; only its pixels change.
class EditorCanvas {
 public:
  EditorCanvas();

  const QImage& Image() const { return shown_.Image(); }

  // Draws picture `kind` of `pictures` into cell (c, r) of the shown frame.
  void DrawCell(const std::array<QImage, PictureCount>& pictures, int kind, int c, int r);
  // Draws `picture`, one that is none of the cell pictures (a preview), into cell (c, r) of
  // the shown frame; the next whole redraw draws that cell again.
  void DrawOther(const QImage& picture, int c, int r);
  // Makes the shown frame show every visible cell of `grid`.
  void DrawCells(const std::array<QImage, PictureCount>& pictures, const PlayfieldGrid& grid);

 private:
  // The picture each visible cell of a frame shows, -1 where it shows none yet.
  using Kinds = std::array<int, PlayfieldColumns * PlayfieldRows>;
  static std::size_t Cell(int c, int r) {
    return static_cast<std::size_t>(r) * PlayfieldColumns + static_cast<std::size_t>(c);
  }

  PlayfieldCanvas shown_;
  PlayfieldCanvas kept_;
  Kinds shownKinds_;
  Kinds keptKinds_;
};

}  // namespace quorbel
