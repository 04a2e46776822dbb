#pragma once

#include <QLabel>
#include <QSpinBox>
#include <QValidator>
#include <QWidget>
#include <functional>

class QImage;
class QKeyEvent;

namespace quorbel {

// What a press on the grid starts: painting (any button), or with the left button a
// rectangle fill (Shift), a line (Ctrl) or a selection (Ctrl+Shift).
enum class PressGesture { Paint, Rectangle, Line, Selection };

// The paint box of the editor: shows the editor buffer one to one, without smoothing at any
// display scale, and reports presses and moves in its own logical pixels, also moves with no
// button held (the status line names the cell under the pointer). A click takes the keyboard
// focus, so that keys typed while painting are the grid's and never reach a field.
class EditorPaintBox : public QWidget {
 public:
  EditorPaintBox(const QImage& buffer, QWidget* parent);

  std::function<void(int x, int y, PressGesture gesture)> OnMouseDown;
  std::function<void(int x, int y, bool leftButtonHeld)> OnMouseMove;
  std::function<void()> OnMouseUp;
  std::function<void()> OnMouseLeave;
  // A key while the grid has the focus; false when the grid does not use it.
  std::function<bool(const QKeyEvent& key)> OnKey;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const QImage& buffer_;
};

// A palette picture: a cell picture whose Tag is the cell kind it stands for.
class PalettePicture : public QLabel {
 public:
  PalettePicture(int tag, QWidget* parent) : QLabel(parent), Tag(tag) {}

  const int Tag;
  std::function<void(PalettePicture*)> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A spin edit for a count: it clamps to its range when a value is set and when it loses the
// focus, but until then keeps a larger number as typed, which TypedValue() reports.
class CountSpinEdit : public QSpinBox {
 public:
  explicit CountSpinEdit(QWidget* parent);

  // The number in the text field as it stands; a text that is no number counts as 0.
  int TypedValue() const;
  // The text field, for hearing the designer's own edits (textEdited).
  QLineEdit* Edit() const { return lineEdit(); }

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  void focusOutEvent(QFocusEvent* event) override;
};

// The password field's filter: the codes 40 to 125, which the scrambled file form keeps, and
// beside them only the other characters of the text it was last told of (a password loaded
// from a file may hold some), each at most as often as there. Such a password thus lets no
// new one in, and none back once deleted.
class PasswordValidator : public QValidator {
 public:
  using QValidator::QValidator;

  void AllowCharactersOf(const QString& shown);
  State validate(QString& input, int& pos) const override;

 private:
  QString allowed_;  // the characters outside 40 to 125 of the password shown, sorted
};

}  // namespace quorbel
