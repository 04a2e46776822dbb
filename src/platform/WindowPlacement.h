#pragma once

class QWidget;

namespace quorbel {

// Moves a top-level window so that it stands, frame included, in the middle of its screen's
// free area. A window not yet framed by the window manager is centred again once it is.
void CentreOnScreen(QWidget& window);
// Moves a top-level window so that it stands, frame included, in the middle of `over`'s frame;
// again once the window manager has framed it.
void CentreOver(QWidget& window, const QWidget& over);
// The small sans-serif font the windows are laid out for.
void UseWindowFont(QWidget& window);

}  // namespace quorbel
