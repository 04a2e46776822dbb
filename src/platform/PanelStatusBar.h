#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace quorbel {

// A status bar divided into panels of fixed widths, the last one taking the rest. Each panel
// shows one line of text, left-aligned; child widgets (icons) may be placed on top.
class PanelStatusBar : public QWidget {
 public:
  PanelStatusBar(std::vector<int> widths, QWidget* parent = nullptr);

  void SetPanelText(int panel, const QString& text);
  QString PanelText(int panel) const;
  // The tooltip of a panel, shown where the pointer rests on it (also on a child widget
  // placed there without a tooltip of its own).
  void SetPanelToolTip(int panel, const QString& text);
  QString PanelToolTip(int panel) const;
  // The panel at `position` within the bar, or -1 between and above the panels.
  int PanelAt(const QPoint& position) const;
  // The panel's area within the bar, its frame included.
  QRect PanelRect(int panel) const;
  int PanelCount() const { return static_cast<int>(texts_.size()); }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> widths_;  // all but the last panel
  std::vector<QString> texts_;
  std::vector<QString> toolTips_;
};

}  // namespace quorbel
