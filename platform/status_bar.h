#pragma once
// A status bar of sunken text panels of fixed widths along the bottom of a window's client
// area, as the classic status bar shows them.
#include <QFrame>
#include <QLabel>
#include <vector>

namespace platform {

class StatusBar : public QFrame {
  Q_OBJECT
 public:
  // Panels of the given widths from the left; the bar spans the window's client width.
  StatusBar(QWidget* parent, int clientWidth, int clientHeight, const std::vector<int>& widths);

  QString Panel(int i) const { return panels_[size_t(i)]->text(); }
  void SetPanel(int i, const QString& text) { panels_[size_t(i)]->setText(text); }

 private:
  std::vector<QLabel*> panels_;
};

}  // namespace platform
