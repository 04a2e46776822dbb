#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace quorbel {

// A picture control: shows its own copy of a picture at its top-left corner, or scaled to
// its size, always pixel for pixel without smoothing, also on a scaled display. A click
// (press and release inside) emits clicked().
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  // Scale the picture to the control's size instead of showing it unscaled.
  void SetStretch(bool stretch);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  bool stretch_ = false;
};

// A paint box: a plain drawing surface whose content comes from its paint handler. The
// painter it hands over never smooths pictures.
class PaintBox : public QWidget {
 public:
  explicit PaintBox(QWidget* parent = nullptr);
  void SetOnPaint(std::function<void(QPainter&)> handler) { onPaint_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void(QPainter&)> onPaint_;
};

}  // namespace quorbel
