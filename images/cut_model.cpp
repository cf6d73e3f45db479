/*
 * Keeps each cut list sorted and ending at the far edge, and works out one axis of the chopper's
 * view.
 */
#include "images/cut_model.h"

#include <algorithm>

void CutList::Reset(int farEdge) {
  edges_[0] = farEdge;
  count_ = 1;
}

CutList::Change CutList::Toggle(int p) {
  if (count_ == 0 || p <= 0 || p >= FarEdge()) return Change::Ignored;
  auto* begin = edges_.data();
  auto* end = begin + count_;
  // As 0 < p < far edge, the last entry, lower_bound stops inside the list.
  auto* at = std::lower_bound(begin, end, p);
  if (*at == p) {
    std::copy(at + 1, end, at);
    --count_;
    return Change::Removed;
  }
  if (count_ == kMaxCutEntries) return Change::Full;
  std::copy_backward(at, end, end + 1);
  *at = p;
  ++count_;
  return Change::Added;
}

namespace chop_view {

// Extent 500, view 400: 501 scrolls, 400 click positions, 399 shown, maximum 101, step 10.
Axis AxisFor(int extent, int maxView) {
  Axis a;
  const int withExtra = extent + 1;
  a.scrolls = withExtra > maxView;
  a.clickExtent = std::min(withExtra, maxView);
  a.shown = a.clickExtent - 1;
  if (a.scrolls) {
    a.scrollMaximum = withExtra - maxView;
    a.largeStep = a.scrollMaximum / 10;
  }
  return a;
}

}  // namespace chop_view
