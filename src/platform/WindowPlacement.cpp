#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QFont>
#include <QScreen>
#include <QWidget>
#include <functional>

namespace quorbel {

namespace {

bool HasFrame(const QWidget& window) {
  return window.frameGeometry().size() != window.size();
}

void CentreIn(QWidget& window, const QRect& area) {
  window.ensurePolished();
  // move() places the frame's corner, so the frame's size is what is centred.
  const QSize frame = window.frameGeometry().size() - window.size();
  const QSize size = window.size().expandedTo(window.sizeHint()) + frame;
  window.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

// The window manager puts its frame around a window only once the window is shown, so a window
// centred before that stands off by half the frame. This one centres it again as soon as the
// frame is there, then goes.
class CentreWhenFramed : public QObject {
 public:
  CentreWhenFramed(QWidget& window, std::function<QRect()> area)
      : QObject(&window), window_(window), area_(std::move(area)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == &window_ && (type == QEvent::Move || type == QEvent::Resize) &&
        HasFrame(window_)) {
      window_.removeEventFilter(this);
      CentreIn(window_, area_());
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
  std::function<QRect()> area_;
};

void Centre(QWidget& window, std::function<QRect()> area) {
  CentreIn(window, area());
  if (!HasFrame(window) &&
      window.findChild<CentreWhenFramed*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
    new CentreWhenFramed(window, std::move(area));
  }
}

}  // namespace

void CentreOnScreen(QWidget& window) {
  if (window.screen() == nullptr) return;
  Centre(window, [&window] { return window.screen()->availableGeometry(); });
}

void CentreOver(QWidget& window, const QWidget& over) {
  Centre(window, [&over] { return over.frameGeometry(); });
}

void UseWindowFont(QWidget& window) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPointSize(8);
  window.setFont(font);
}

}  // namespace quorbel
