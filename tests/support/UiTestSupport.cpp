#include "support/UiTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>

namespace quorbel {

ModalAnswerer::ModalAnswerer() : ModalAnswerer([](QWidget&) {}) {}

ModalAnswerer::ModalAnswerer(Answer answer) : answer_(std::move(answer)) {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

void ModalAnswerer::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    boxes.push_back({box->windowTitle(), box->text()});
    if (onMessageBox) onMessageBox(*box);
    box->button(QMessageBox::Ok)->click();
    return;
  }
  answer_(*modal);
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  QDeadlineTimer deadline(limit);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

LevelEntry Level(std::string map, std::string password, std::uint8_t fields, std::uint8_t charges) {
  return {std::move(map), std::move(password), fields, charges};
}

QImage Square(const QImage& image, int x, int y) {
  return image.copy(x, y, TileSize, TileSize).convertToFormat(QImage::Format_RGB32);
}

QImage BlackSquare() {
  QImage black(TileSize, TileSize, QImage::Format_RGB32);
  black.fill(Qt::black);
  return black;
}

}  // namespace quorbel
