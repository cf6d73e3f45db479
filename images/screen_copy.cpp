/*
 * Geometry of the screen copy window: SquaresBeside places the two squares from the label
 * rectangles, HitSquare classifies a press against them, and MarkedArea turns two chosen corners
 * into a rectangle.
 */
#include "images/screen_copy.h"

#include <algorithm>

namespace screen_copy {

Squares SquaresBeside(const QRect& topLabel, const QRect& bottomLabel) {
  // Both squares share one left edge, 10 pixels past the top label's right edge, and each sits 5
  // pixels below its label's top.
  return {topLabel.x() + topLabel.width() + 10, topLabel.y() + 5, bottomLabel.y() + 5};
}

Hit HitSquare(const Squares& s, int x, int y) {
  if (x < s.left || x > s.left + kSquareWidth) return Hit::None;
  if (y < s.topSquareTop || y > s.bottomSquareTop + kSquareHeight) return Hit::None;
  // A press between the squares passes the outer range test and is refused here; with tops 5 and
  // 50, y 40 gives None.
  if (y > s.topSquareTop + kSquareHeight && y < s.bottomSquareTop) return Hit::None;
  return y < s.bottomSquareTop ? Hit::Top : Hit::Bottom;
}

QString CoordinateText(QPoint p) {
  const QString text = QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
  return text.size() < 10 ? text.leftJustified(10) : text;
}

QRect MarkedArea(QPoint a, QPoint b) {
  const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
  const int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
  // The size is right - left, not + 1, so the far column and row stay out: corners (10,10) and
  // (4,2) give 6 x 8 from (4,2).
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace screen_copy
