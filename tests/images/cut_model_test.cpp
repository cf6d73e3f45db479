// The chopper's cut rule and the geometry of its view.
#include "images/cut_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tests CutList, a sorted list of cut positions along one axis that always ends with the picture's
// extent, and the chop_view helpers that size and hit-test the view. Entries copies a list through
// Count and Entry so that a whole list can be compared at once. Each list is Reset to an extent
// before Toggle is called. Toggle adds a position that is new, removes one that is present,
// ignores edges and out-of-range positions, and reports Full once the list holds kMaxCutEntries.
// SegmentRect combines a column list and a row list into one tile's rectangle, and AxisFor and
// InClickArea are checked against tables of numbers.
std::vector<int> Entries(const CutList& list) {
  std::vector<int> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Entry(i));
  return out;
}

TEST(CutList, ClicksInAnyOrderGiveSortedCutsAndASecondClickRemovesOne) {
  CutList columns;
  // After Reset(400) the list holds one entry, the far edge 400, and that entry stays last after
  // every toggle.
  columns.Reset(400);
  EXPECT_EQ(columns.Toggle(300), CutList::Change::Added);
  EXPECT_EQ(columns.Toggle(100), CutList::Change::Added);
  EXPECT_EQ(columns.Toggle(200), CutList::Change::Added);
  // Three cuts plus the far edge give four entries. Span i ends at entry i and starts at entry
  // i-1, or at 0 for the first span.
  EXPECT_EQ(Entries(columns), (std::vector<int>{100, 200, 300, 400}));
  EXPECT_EQ(columns.Toggle(200), CutList::Change::Removed);
  EXPECT_EQ(Entries(columns), (std::vector<int>{100, 300, 400}));
  // With entries {100, 300, 400}, span 0 is 0..100 and span 2 is 300..400.
  EXPECT_EQ(columns.SpanStart(0), 0);
  EXPECT_EQ(columns.SpanEnd(0), 100);
  EXPECT_EQ(columns.SpanStart(2), 300);
  EXPECT_EQ(columns.SpanEnd(2), 400);
}

TEST(CutList, TheEdgesOfThePictureTakeNoCut) {
  CutList rows;
  rows.Reset(150);
  // 0 and 150 are the picture's edges, while -3, 151 and 70000 lie outside it. None of them
  // changes the list, and << p names any position that fails.
  for (int p : {0, 150, -3, 151, 70000}) EXPECT_EQ(rows.Toggle(p), CutList::Change::Ignored) << p;
  EXPECT_EQ(Entries(rows), std::vector<int>{150});
  // A list that was never Reset has no extent, so even position 5 is ignored.
  CutList empty;  // no picture yet
  EXPECT_EQ(empty.Toggle(5), CutList::Change::Ignored);
}

TEST(CutList, AFullListStillRemovesButAddsNothing) {
  CutList columns;
  columns.Reset(1000);
  for (int i = 1; i <= 24; ++i) ASSERT_EQ(columns.Toggle(i * 10), CutList::Change::Added);
  ASSERT_EQ(columns.Count(), kMaxCutEntries);
  // 55 is not in the list, so it would be added, but the list is full. Full leaves the count as it
  // was.
  EXPECT_EQ(columns.Toggle(55), CutList::Change::Full);
  EXPECT_EQ(columns.Count(), kMaxCutEntries);
  EXPECT_EQ(columns.Toggle(120), CutList::Change::Removed);
  EXPECT_EQ(columns.Count(), kMaxCutEntries - 1);
  EXPECT_EQ(columns.Toggle(55), CutList::Change::Added);
  // 55 sorts after 10, 20, 30, 40 and 50, so it lands at index 5.
  EXPECT_EQ(columns.Entry(5), 55);
  EXPECT_EQ(columns.FarEdge(), 1000);
}

TEST(CutList, SegmentsTileThePicture) {
  CutList columns, rows;
  columns.Reset(200);
  rows.Reset(100);
  columns.Toggle(120);
  rows.Toggle(40);
  // The arguments after the lists are the row index, then the column index. Row 0 column 1 is x
  // 120..200 (width 80) and y 0..40.
  EXPECT_EQ(SegmentRect(columns, rows, 0, 0), QRect(0, 0, 120, 40));
  EXPECT_EQ(SegmentRect(columns, rows, 0, 1), QRect(120, 0, 80, 40));
  EXPECT_EQ(SegmentRect(columns, rows, 1, 0), QRect(0, 40, 120, 60));
  EXPECT_EQ(SegmentRect(columns, rows, 1, 1), QRect(120, 40, 80, 60));
}

TEST(ChopView, AxesOfSmallAndLargePictures) {
  struct Case {
    int extent, maxView;
    chop_view::Axis expected;
  };
  // Each expected Axis is clickExtent, shown, scrolls, scrollMaximum, largeStep. In the scrolling
  // rows, scrollMaximum = extent + 1 - maxView and largeStep is that divided by ten, rounded down.
  // For example 1000 and 400 give 601 and 60.
  const Case cases[] = {
      {300, 400, {301, 300, false, 0, 0}},
      {399, 400, {400, 399, false, 0, 0}},  // with its extra column it just fits
      {400, 400, {400, 399, true, 1, 0}},
      {1000, 400, {400, 399, true, 601, 60}},
      {150, 200, {151, 150, false, 0, 0}},
      {3000, 200, {200, 199, true, 2801, 280}},
  };
  for (const Case& c : cases) {
    const chop_view::Axis a = chop_view::AxisFor(c.extent, c.maxView);
    EXPECT_EQ(a.clickExtent, c.expected.clickExtent) << c.extent;
    EXPECT_EQ(a.shown, c.expected.shown) << c.extent;
    EXPECT_EQ(a.scrolls, c.expected.scrolls) << c.extent;
    EXPECT_EQ(a.scrollMaximum, c.expected.scrollMaximum) << c.extent;
    EXPECT_EQ(a.largeStep, c.expected.largeStep) << c.extent;
  }
}

TEST(ChopView, ClickAreaIncludesBothEnds) {
  // A 300 x 150 picture: 301 x 151 positions from client (30, 25).
  EXPECT_TRUE(chop_view::InClickArea(30, 25, 301, 151));
  // (330, 175) is (30 + 300, 25 + 150), the last of the 301 x 151 positions, so it is inside. One
  // more in x (331) or in y (176) is outside.
  EXPECT_TRUE(chop_view::InClickArea(330, 175, 301, 151));
  EXPECT_FALSE(chop_view::InClickArea(29, 100, 301, 151));
  EXPECT_FALSE(chop_view::InClickArea(331, 100, 301, 151));
  EXPECT_FALSE(chop_view::InClickArea(100, 176, 301, 151));
  // A 0 x 0 area holds no point, not even its own origin.
  EXPECT_FALSE(chop_view::InClickArea(30, 25, 0, 0));  // before any picture
}

}  // namespace
