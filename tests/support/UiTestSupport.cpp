/*
 * Lets window tests run code that opens modal windows, which would otherwise wait for a user. A
 * timer looks for the active modal window from within the running event loop, records and clicks a
 * message box, and hands any other window to a callback. The constructors all end in the private
 * one, which starts the timer, so the answerer must exist before the modal call. A wait that
 * processes events and small helpers for levels and image squares stand beside it.
 */
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>

namespace quorbel {

ModalAnswerer::ModalAnswerer() : ModalAnswerer(std::nullopt, [](QWidget&) {}) {}

ModalAnswerer::ModalAnswerer(Answer answer) : ModalAnswerer(std::nullopt, std::move(answer)) {}

ModalAnswerer::ModalAnswerer(std::deque<QMessageBox::StandardButton> buttons)
    : ModalAnswerer(std::move(buttons), [](QWidget&) {}) {}

ModalAnswerer::ModalAnswerer(std::optional<std::deque<QMessageBox::StandardButton>> buttons,
                             Answer answer)
    : buttons_(std::move(buttons)), answer_(std::move(answer)) {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

void ModalAnswerer::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    // Boxes live on the stack, so a later one may reuse an earlier one's address: mark them.
    if (box->property("answered").toBool()) return;
    // Marked before it is answered: if onMessageBox lets events through, the timer can poll this
    // same box again.
    box->setProperty("answered", true);
    AnswerBox(*box);
    return;
  }
  answer_(*modal);
}

void ModalAnswerer::AnswerBox(QMessageBox& box) {
  // A hidden button may stand for Escape and the close box; the user sees only the others.
  QMessageBox::StandardButtons visible;
  for (QAbstractButton* button : box.buttons()) {
    if (button->isVisibleTo(&box)) visible |= box.standardButton(button);
  }
  boxes.push_back({box.windowTitle(), box.text(), visible, box.icon()});
  if (onMessageBox) onMessageBox(box);
  QMessageBox::StandardButton answer = QMessageBox::Ok;
  // Given {Yes, No}, the first box gets Yes, the second No and a third fails; an empty deque fails
  // the first box, while no deque at all means OK each time.
  if (buttons_) {
    if (buttons_->empty()) {
      ADD_FAILURE() << "unexpected message box: " << box.text().toStdString();
      box.close();
      return;
    }
    answer = buttons_->front();
    buttons_->pop_front();
  }
  QAbstractButton* button = box.button(answer);
  if (button == nullptr) {
    ADD_FAILURE() << "the box lacks the answer's button: " << box.text().toStdString();
    box.close();
    return;
  }
  button->click();
}

// The condition is tested before the deadline, so one that already holds succeeds even with a
// limit of zero.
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
