#pragma once
// The chopper's cut lines and the geometry of its view, without any window.
//
// A picture is cut by two ascending lists of boundaries, one for columns and one for rows.
// Each list ends with the picture's far edge (its width, or its height), so a fresh list
// means one column (or row): the whole picture. Column k spans picture x from the entry
// before it (0 for the first) up to, not including, entry k.
#include <QRect>
#include <array>

// At most 25 entries a list: 24 cuts, 25 columns or rows, 625 segments.
inline constexpr int kMaxCutEntries = 25;
// Positions are kept as 16-bit values: a picture wider or higher than this is refused.
inline constexpr int kMaxCutPosition = 65535;

class CutList {
 public:
  enum class Change { Added, Removed, Full, Ignored };

  // One entry: the far edge.
  void Reset(int farEdge);
  int Count() const { return count_; }
  int Entry(int i) const { return edges_[size_t(i)]; }
  int FarEdge() const { return count_ > 0 ? edges_[size_t(count_ - 1)] : 0; }
  // Where span i (counted from 0) starts and ends (end excluded).
  int SpanStart(int i) const { return i == 0 ? 0 : Entry(i - 1); }
  int SpanEnd(int i) const { return Entry(i); }

  // The cut rule of a click at position p: a cut already there is removed; otherwise p is
  // inserted in order unless the list is full. Positions 0 and the far edge (and anything
  // outside the picture) change nothing: a cut there would give an empty column, or
  // segments stopping short of the edge.
  Change Toggle(int p);

 private:
  std::array<int, kMaxCutEntries> edges_{};
  int count_ = 0;
};

// The picture pixels of the segment in row r and column c, both counted from 0.
inline QRect SegmentRect(const CutList& columns, const CutList& rows, int r, int c) {
  return QRect(QPoint(columns.SpanStart(c), rows.SpanStart(r)),
               QPoint(columns.SpanEnd(c) - 1, rows.SpanEnd(r) - 1));
}

// The view of the picture: at most 399 x 199 picture pixels at client (30, 25), scrolled by
// the scroll bars when the picture (with its extra column and row) is larger than 400 x 200.
namespace chop_view {
inline constexpr int kLeft = 30;
inline constexpr int kTop = 25;
inline constexpr int kMaxWidth = 400;
inline constexpr int kMaxHeight = 200;

// One direction of the view, for a picture extent (width or height) of n pixels.
struct Axis {
  int clickExtent = 0;  // positions that take clicks: n + 1, at most 400 (200)
  int shown = 0;        // picture pixels shown: n, at most 399 (199)
  bool scrolls = false;
  int scrollMaximum = 0;  // n + 1 - 400 (200)
  int largeStep = 0;      // a tenth of the maximum
};
Axis AxisFor(int extent, int maxView);

// Whether a client point lies in the area that takes clicks; both ends inclusive.
inline bool InClickArea(int x, int y, int clickWidth, int clickHeight) {
  return x >= kLeft && x <= clickWidth + kLeft - 1 && y >= kTop && y <= clickHeight + kTop - 1;
}
}  // namespace chop_view
