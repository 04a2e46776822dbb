#pragma once

class QWidget;

namespace quorbel {

// Moves a top-level window so that it stands in the middle of its screen's free area.
void CentreOnScreen(QWidget& window);
// Moves a top-level window so that it stands in the middle of `over`'s frame.
void CentreOver(QWidget& window, const QWidget& over);
// The small sans-serif font the windows are laid out for.
void UseWindowFont(QWidget& window);

}  // namespace quorbel
