#pragma once
// The screen copy window's arithmetic: its two squares, the text of a corner, and the area
// two corners mark. Coordinates are physical screen pixels of the virtual desktop, which
// may be negative left of or above the primary screen.
#include <QPoint>
#include <QRect>
#include <QString>

namespace screen_copy {

inline constexpr int kSquareWidth = 60;
inline constexpr int kSquareHeight = 30;

// Client places of the squares, from the two instruction labels beside them.
struct Squares {
  int left = 0;
  int topSquareTop = 0;
  int bottomSquareTop = 0;
};
Squares SquaresBeside(const QRect& topLabel, const QRect& bottomLabel);

enum class Hit { None, Top, Bottom };
// Which square a press lands in; the outline pixels count, the gap between them does not.
Hit HitSquare(const Squares& s, int x, int y);

// "640,480" padded with spaces to 10 characters, so a new text covers a longer old one.
QString CoordinateText(QPoint p);
// The top text of "Whole screen" when the screen starts at 0,0.
inline QString WholeScreenTopText() { return QStringLiteral("0,0      "); }

// The area between two corners given in any order; the row and column of the larger
// coordinates are not included.
QRect MarkedArea(QPoint a, QPoint b);

}  // namespace screen_copy
