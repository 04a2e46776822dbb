#include "platform/WindowPlacement.h"

#include <QFont>
#include <QScreen>
#include <QWidget>

namespace quorbel {

namespace {

void CentreIn(QWidget& window, const QRect& area) {
  window.ensurePolished();
  const QSize size = window.frameGeometry().size().expandedTo(window.sizeHint());
  window.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen != nullptr) CentreIn(window, screen->availableGeometry());
}

void CentreOver(QWidget& window, const QWidget& over) {
  CentreIn(window, over.frameGeometry());
}

void UseWindowFont(QWidget& window) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPointSize(8);
  window.setFont(font);
}

}  // namespace quorbel
