/*
 * Lays out one sunken label per width inside a bar kHeight pixels tall at the bottom of the client
 * area.
 */
#include "platform/status_bar.h"

namespace platform {

namespace {
constexpr int kHeight = 19;
}

StatusBar::StatusBar(QWidget* parent, int clientWidth, int clientHeight,
                     const std::vector<int>& widths)
    : QFrame(parent) {
  setGeometry(0, clientHeight - kHeight, clientWidth, kHeight);
  int x = 0;
  for (size_t i = 0; i < widths.size(); ++i) {
    auto* panel = new QLabel(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setContentsMargins(2, 0, 2, 0);
    // The last panel takes the rest of the bar.
    const int w = i + 1 == widths.size() ? std::max(widths[i], clientWidth - x) : widths[i];
    panel->setGeometry(x, 2, w, kHeight - 2);
    // With widths {100, 50} and client width 300, the first panel spans 0..100 and the next starts
    // at 102, taking max(50, 198) = 198.
    x += w + 2;
    panels_.push_back(panel);
  }
}

}  // namespace platform
