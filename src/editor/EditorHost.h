#pragma once

#include <string>

#include "levels/PlayfieldGrid.h"

namespace quorbel {

// Everything the editor's rules need from the editor window: drawing into the editor's buffer,
// showing it, and the three fields of the shown level (the two counts and the password).
// TForm4 is one host; tests use a recording host. Passwords are bytes of the single-byte code
// page of level files.
class EditorHost {
 public:
  virtual ~EditorHost() = default;

  // Draw picture `kind` of the cell image list opaquely onto the 640 x 384 editor buffer at
  // the pixel (32c, 32r).
  virtual void DrawEditorCell(int kind, int c, int r) = 0;
  // Draw every visible cell of `grid`, as DrawEditorCell column by column would (c from 0 to
  // 19, within it r from 0 to 11). A host may draw them all at once in another order.
  virtual void DrawEditorCells(const PlayfieldGrid& grid) {
    for (int c = 0; c < PlayfieldColumns; ++c) {
      for (int r = 0; r < PlayfieldRows; ++r) DrawEditorCell(grid(c, r), c, r);
    }
  }
  // Draw picture `kind` at the cell (c, r) as DrawEditorCell does, but marked as the preview of
  // a fill not yet made, so that it cannot be taken for a painted cell.
  virtual void DrawEditorPreviewCell(int kind, int c, int r) = 0;
  // Copy the whole editor buffer onto the screen.
  virtual void PresentEditor() = 0;

  // The number in the text of SprengEDIT and EnergieEDIT as it stands: a number typed but not
  // yet clamped to 0 .. 99 is returned as typed, a text that is no number as 0.
  virtual int SprengValue() const = 0;
  virtual int EnergieValue() const = 0;
  virtual std::string PasswortText() const = 0;
  // Put a level's counts and password into the fields; the spin edits clamp to 0 .. 99.
  virtual void ShowLevelFields(int charges, int fields, const std::string& password) = 0;
};

}  // namespace quorbel
