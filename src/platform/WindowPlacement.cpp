#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QFont>
#include <QLayout>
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
  // A window not shown yet has Qt's default size until its layout has fixed the real one.
  if (QLayout* layout = window.layout()) layout->activate();
  // move() places the frame's corner, so the frame's size is what is centred.
  const QSize size = window.frameGeometry().size();
  window.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

// The window manager puts its frame around a window only once the window is shown, so a window
// centred before that stands off by half the frame. This one centres it again as soon as the
// frame is there, then goes.
class CentreWhenFramed : public QObject {
 public:
  // Found by name: without a meta-object of its own, a search by type would find any child.
  static constexpr char Name[] = "CentreWhenFramed";

  CentreWhenFramed(QWidget& window, std::function<QRect()> area)
      : QObject(&window), window_(window), area_(std::move(area)) {
    setObjectName(Name);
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
      window.findChild<QObject*>(CentreWhenFramed::Name, Qt::FindDirectChildrenOnly) == nullptr) {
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
