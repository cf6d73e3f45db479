/*
 * Builds the two arrow buttons and steps the position on their clicks or on Up and Down keys.
 */
#include "platform/up_down.h"

#include <QKeyEvent>
#include <algorithm>

namespace platform {

UpDown::UpDown(QWidget* parent, int x, int y, int w, int h, const QString& hint)
    : QWidget(parent), upArrow(new QToolButton(this)), downArrow(new QToolButton(this)) {
  setGeometry(x, y, w, h);
  // The arrows take no focus, so the keys come to this widget.
  setFocusPolicy(Qt::TabFocus);
  if (!hint.isEmpty()) setToolTip(hint);
  // With h = 21 the up arrow gets 10 pixels and the down arrow 11.
  const int upper = h / 2;
  upArrow->setGeometry(0, 0, w, upper);
  downArrow->setGeometry(0, upper, w, h - upper);
  for (QToolButton* b : {upArrow, downArrow}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    b->setIconSize(QSize(std::max(1, w - 6), std::max(1, upper - 4)));
  }
  upArrow->setArrowType(Qt::UpArrow);
  downArrow->setArrowType(Qt::DownArrow);
  connect(upArrow, &QToolButton::clicked, this, [this] { Step(Arrow::Up); });
  connect(downArrow, &QToolButton::clicked, this, [this] { Step(Arrow::Down); });
}

void UpDown::SetPosition(int position) {
  // std::clamp needs its low bound not above its high one, so Max below Min clamps to Min.
  position_ = std::clamp(position, Min, std::max(Min, Max));
}

void UpDown::Step(Arrow arrow) {
  int next = position_ + (arrow == Arrow::Up ? Increment : -Increment);
  // With Min 0, Max 100 and Increment 1, up from 100 gives 101: 0 with Wrap, 100 without.
  if (next > Max) next = Wrap ? Min : Max;
  if (next < Min) next = Wrap ? Max : Min;
  position_ = next;
  // OnClick also runs when the position stays at an end.
  if (OnClick) OnClick(arrow);
}

void UpDown::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up)
    Step(Arrow::Up);
  else if (event->key() == Qt::Key_Down)
    Step(Arrow::Down);
  else
    QWidget::keyPressEvent(event);
}

}  // namespace platform
