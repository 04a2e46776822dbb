/*
 * Draws a row of sunken text panels and answers tooltip requests for them. PanelRect is the one
 * source of the layout: painting, partial repaints, hit tests and tooltip areas all use it and so
 * agree. Texts and tooltips lie in parallel vectors indexed by panel, which keep their size after
 * construction.
 */
#include "platform/PanelStatusBar.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace quorbel {

namespace {
constexpr int PanelGap = 2;  // between two panels, and above them
}  // namespace

// The members depend on their declaration order: texts_ takes its size from widths_, and toolTips_
// from texts_. Two widths give three panels; an empty list gives one panel across the whole bar.
PanelStatusBar::PanelStatusBar(std::vector<int> widths, QWidget* parent)
    : QWidget(parent),
      widths_(std::move(widths)),
      texts_(widths_.size() + 1),
      toolTips_(texts_.size()) {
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
  // An unchanged text costs no repaint, and a changed one repaints its own panel only.
  if (slot == text) return;
  slot = text;
  update(PanelRect(panel));
}

QString PanelStatusBar::PanelText(int panel) const {
  return texts_.at(static_cast<std::size_t>(panel));
}

void PanelStatusBar::SetPanelToolTip(int panel, const QString& text) {
  toolTips_.at(static_cast<std::size_t>(panel)) = text;
}

QString PanelStatusBar::PanelToolTip(int panel) const {
  return toolTips_.at(static_cast<std::size_t>(panel));
}

int PanelStatusBar::PanelAt(const QPoint& position) const {
  for (int panel = 0; panel < PanelCount(); ++panel) {
    if (PanelRect(panel).contains(position)) return panel;
  }
  return -1;
}

bool PanelStatusBar::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int panel = PanelAt(help->pos());
  if (panel < 0 || toolTips_[static_cast<std::size_t>(panel)].isEmpty()) {
    QToolTip::hideText();
    // Ignored, the request goes on to the parent widget, which may have a tip of its own.
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), toolTips_[static_cast<std::size_t>(panel)], this,
                       PanelRect(panel));
  }
  return true;
}

// The gap is cut from the right end of each panel but the last, so the next still starts at the
// sum of the widths. With widths {100, 50} in a bar 300 by 20, panel 1 starts at x 100 and is 48
// by 18; panel 2 starts at 150 and is 150 wide.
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
