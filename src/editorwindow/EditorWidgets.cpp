/*
 * Turns raw Qt mouse, key and focus events into the callbacks and typed values that the editor
 * window works with. The grid and the palette pictures hold no editing state: they pass each event
 * to a std::function the owner may leave unset. The count field and the password filter instead
 * decide, keystroke by keystroke, which text may stand. Both do so through Qt's validate(), where
 * Invalid refuses the edit and Intermediate lets unfinished text stay.
 */
#include "editorwindow/EditorWidgets.h"

#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quorbel {

EditorPaintBox::EditorPaintBox(const QImage& buffer, QWidget* parent)
    : QWidget(parent), buffer_(buffer) {
  // Qt then skips erasing the background before a paint, which holds only while paintEvent covers
  // the whole rect().
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
}

void EditorPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(rect(), buffer_);
}

namespace {

// Logical pixels, rounded down, so that a fractional position at a display scale above 1
// still falls into the cell under the pointer.
int Pixel(qreal coordinate) {
  return static_cast<int>(std::floor(coordinate));
}

PressGesture GestureOf(const QMouseEvent& press) {
  if (press.button() != Qt::LeftButton) return PressGesture::Paint;
  const bool shift = press.modifiers().testFlag(Qt::ShiftModifier);
  const bool control = press.modifiers().testFlag(Qt::ControlModifier);
  // Both keys are tested before either alone, or Ctrl+Shift would come out as a rectangle.
  if (shift && control) return PressGesture::Selection;
  if (shift) return PressGesture::Rectangle;
  return control ? PressGesture::Line : PressGesture::Paint;
}

}  // namespace

void EditorPaintBox::mousePressEvent(QMouseEvent* event) {
  // QWidget takes the focus for a click first, before this handler runs.
  if (OnMouseDown) {
    OnMouseDown(Pixel(event->position().x()), Pixel(event->position().y()), GestureOf(*event));
  }
}

void EditorPaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) {
    OnMouseMove(Pixel(event->position().x()), Pixel(event->position().y()),
                event->buttons().testFlag(Qt::LeftButton));
  }
}

void EditorPaintBox::mouseReleaseEvent(QMouseEvent*) {
  if (OnMouseUp) OnMouseUp();
}

void EditorPaintBox::leaveEvent(QEvent*) {
  if (OnMouseLeave) OnMouseLeave();
}

void EditorPaintBox::keyPressEvent(QKeyEvent* event) {
  if (OnKey && OnKey(*event)) {
    event->accept();
    return;
  }
  // The base class ignores the event, so a key the grid does not use travels on to the parent
  // widget.
  QWidget::keyPressEvent(event);
}

void PalettePicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      OnClick) {
    OnClick(this);
  }
}

namespace {

constexpr int MaxTypedDigits = 9;  // keeps every typed number within an int

bool IsNumber(const QString& text) {
  // The empty text needs its own test, since all_of is true for an empty range.
  return !text.isEmpty() && text.size() <= MaxTypedDigits &&
         std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

}  // namespace

CountSpinEdit::CountSpinEdit(QWidget* parent) : QSpinBox(parent) {}

int CountSpinEdit::TypedValue() const {
  return IsNumber(text()) ? text().toInt() : 0;
}

QValidator::State CountSpinEdit::validate(QString& input, int&) const {
  if (input.isEmpty()) return QValidator::Intermediate;
  if (!IsNumber(input)) return QValidator::Invalid;
  const int value = input.toInt();
  // With the range 0 to 99, "150" is Intermediate and stays in the field, while "1a" or a tenth
  // digit is refused.
  return value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                  : QValidator::Intermediate;
}

void CountSpinEdit::fixup(QString& input) const {
  // For the range 0 to 99, "150" becomes 99 and an empty field becomes 0.
  input = QString::number(IsNumber(input) ? std::clamp(input.toInt(), minimum(), maximum())
                                          : minimum());
}

void CountSpinEdit::focusOutEvent(QFocusEvent* event) {
  // A menu that opens takes the focus only for a moment: that is not leaving the field, so a
  // number typed stays unclamped for the command chosen in the menu.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason) {
    // Going past QSpinBox skips its handler, which would run fixup and emit editingFinished.
    QWidget::focusOutEvent(event);
    return;
  }
  QSpinBox::focusOutEvent(event);
}

namespace {

QString CharactersOutsideTheFileRange(const QString& text) {
  QString outside;
  for (QChar ch : text) {
    if (ch.unicode() < 40 || ch.unicode() > 125) outside += ch;
  }
  // Sorted with duplicates kept, because std::includes in validate needs both sides in order and
  // counts repeats.
  std::sort(outside.begin(), outside.end());
  return outside;
}

}  // namespace

void PasswordValidator::AllowCharactersOf(const QString& shown) {
  allowed_ = CharactersOutsideTheFileRange(shown);
}

QValidator::State PasswordValidator::validate(QString& input, int&) const {
  const QString outside = CharactersOutsideTheFileRange(input);
  // If allowed_ holds one character twice, an input with it three times is Invalid; an input with
  // none outside the range always passes, even an empty one.
  return std::includes(allowed_.begin(), allowed_.end(), outside.begin(), outside.end())
             ? Acceptable
             : Invalid;
}

}  // namespace quorbel
