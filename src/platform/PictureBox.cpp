/*
 * Paints two kinds of picture surface: one shows a stored image, the other leaves the drawing to a
 * handler. The setters of PictureBox only schedule a repaint with update(); the drawing itself
 * happens in paintEvent.
 */
#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorbel {

namespace {

// Picture controls are only looked at: the window they sit in takes every key.
void MakePassive(QWidget& widget) {
  widget.setFocusPolicy(Qt::NoFocus);
  // Qt then skips erasing the widget before a paint event, so PictureBox fills its own background
  // and a PaintBox handler has to cover the whole area.
  widget.setAttribute(Qt::WA_OpaquePaintEvent);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  MakePassive(*this);
}

void PictureBox::SetPicture(const QImage& picture) {
  // A deep copy, so later drawing in the caller's image does not show here.
  picture_ = picture.copy();
  update();
}

void PictureBox::SetStretch(bool stretch) {
  stretch_ = stretch;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.fillRect(rect(), palette().window());
  if (stretch_) {
    painter.drawImage(rect(), picture_);
  } else {
    painter.drawImage(QPoint(0, 0), picture_);
  }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  MakePassive(*this);
}

void PaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (onPaint_) onPaint_(painter);
}

}  // namespace quorbel
