#include "platform/PanelStatusBar.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QPainter>

namespace quorbel {

namespace {
constexpr int PanelGap = 2;  // between two panels, and above them
}  // namespace

PanelStatusBar::PanelStatusBar(std::vector<int> widths, QWidget* parent)
    : QWidget(parent), widths_(std::move(widths)), texts_(widths_.size() + 1) {
  setFocusPolicy(Qt::NoFocus);
  // A status bar keeps the system's colours even in a window with a black background: each
  // role is set explicitly, so that none is inherited from the window.
  const QPalette system = QApplication::palette();
  QPalette own;
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    own.setColor(r, system.color(r));
  }
  setPalette(own);
  setAutoFillBackground(true);
}

void PanelStatusBar::SetPanelText(int panel, const QString& text) {
  auto& slot = texts_.at(static_cast<std::size_t>(panel));
  if (slot == text) return;
  slot = text;
  update(PanelRect(panel));
}

QString PanelStatusBar::PanelText(int panel) const {
  return texts_.at(static_cast<std::size_t>(panel));
}

QRect PanelStatusBar::PanelRect(int panel) const {
  int left = 0;
  for (int i = 0; i < panel; ++i) left += widths_.at(static_cast<std::size_t>(i));
  const bool last = panel == PanelCount() - 1;
  const int width = last ? this->width() - left : widths_.at(static_cast<std::size_t>(panel));
  return {left, PanelGap, width - (last ? 0 : PanelGap), height() - PanelGap};
}

void PanelStatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int panel = 0; panel < PanelCount(); ++panel) {
    const QRect area = PanelRect(panel);
    qDrawShadePanel(&painter, area, palette(), true, 1);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area.adjusted(3, 0, -2, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     texts_[static_cast<std::size_t>(panel)]);
  }
}

}  // namespace quorbel
