/*
 * Checks the palette geometry. PaletteCellColour gives the colour a column and row hold, and
 * PaletteCellRect gives where that cell is painted. PaletteCellAt maps a point back to a cell's
 * colour text, and PaletteLabels lists the headings and row labels. The hit test and the painted
 * rectangles are tested against each other, so a change to one must be matched in the other.
 */
#include <gtest/gtest.h>

#include "colour/colour_text.h"
#include "colour/palette.h"

namespace {

struct HitCase {
  int x, y;
  const char* expected;  // nullptr: no cell
};

// Cell (0, 0) covers x 360..380 and y 12..22, both inclusive. Columns repeat every 40 pixels and
// rows every 13, so 381 and 23 fall in the gaps, while 359 and 11 lie just outside the first cell.
TEST(PaletteCellAt, PicksTheCellOrNothingAtTheEdgesOfCellsAndGaps) {
  // clang-format off
  const HitCase cases[] = {
      {360, 12, "000000"},  {560, 207, "FFFFFF"}, {360, 220, "0000FF"}, {565, 415, "FFFF00"},
      {400, 51, "333333"},  {380, 12, "000000"},  {381, 12, nullptr},   {360, 22, "000000"},
      {360, 23, nullptr},   {359, 12, nullptr},   {360, 11, nullptr},   {580, 12, "00FF00"},
      {581, 12, nullptr},   {600, 12, nullptr},   {593, 100, nullptr},  {360, 425, "FF0000"},
      {360, 426, nullptr},  {360, 428, nullptr},  {-5, -5, nullptr},    {100000, 100000, nullptr},
  };
  // clang-format on
  for (const HitCase& c : cases) {
    const std::optional<QString> cell = PaletteCellAt(c.x, c.y);
    // With value_or, a point that picks no cell shows up as "none" in the failure message instead
    // of throwing.
    if (c.expected)
      EXPECT_EQ(cell.value_or(QStringLiteral("none")), QString::fromLatin1(c.expected))
          << c.x << "," << c.y;
    else
      EXPECT_FALSE(cell.has_value()) << c.x << "," << c.y << " gave " << cell->toStdString();
  }
}

TEST(PaletteCellColour, CornersOfBothBlocks) {
  // clang-format off
  struct Case {
    int column, row;
    const char* text;
  } const cases[] = {
      {0, 0, "000000"},  {5, 0, "00FF00"},  {0, 15, "FF00FF"}, {5, 15, "FFFFFF"},
      {0, 16, "0000FF"}, {5, 16, "00FFFF"}, {0, 31, "FF0000"}, {5, 31, "FFFF00"},
      {2, 3, "336633"},  {1, 20, "4433BB"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const ChannelValues v = PaletteCellColour(c.column, c.row);
    EXPECT_EQ(JoinColourText(v.red, v.green, v.blue), QString::fromLatin1(c.text))
        << c.column << "," << c.row;
  }
}

// The painted cells and the picking areas come from one geometry: every cell is picked at
// all four corners of its rectangle, including the pixel beyond its right and bottom edge.
TEST(PaletteCellAt, AgreesWithEveryPaintedCell) {
  for (int c = 0; c < kPaletteColumns; ++c) {
    for (int r = 0; r < kPaletteRows; ++r) {
      const CellRect rect = PaletteCellRect(c, r);
      ASSERT_EQ(rect.right - rect.left, 20);
      ASSERT_EQ(rect.bottom - rect.top, 10);
      const ChannelValues v = PaletteCellColour(c, r);
      const QString text = JoinColourText(v.red, v.green, v.blue);
      for (int x : {rect.left, rect.right})
        for (int y : {rect.top, rect.bottom})
          ASSERT_EQ(PaletteCellAt(x, y).value_or(QString()), text) << c << "," << r;
    }
  }
  // 220 = 12 + 13·16, so the second block of rows keeps the same row pitch with no extra gap after
  // row 15.
  EXPECT_EQ(PaletteCellRect(0, 16).top, 220);
}

TEST(PaletteLabels, HeadingsRedAndBlueValuesInPaintingOrder) {
  const std::vector<PaletteLabel> labels = PaletteLabels();
  // The 70 labels are 6 column headings, then one red label per row from index 6 and one blue
  // label per row from index 38.
  ASSERT_EQ(labels.size(), 70u);
  const char* headings[] = {"00", "33", "66", "99", "CC", "FF"};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(labels[c].text, QString::fromLatin1(headings[c]));
    // Each heading sits 3 pixels right of its column's left edge at 360 + 40c.
    EXPECT_EQ(labels[c].x, 363 + 40 * c);
    EXPECT_EQ(labels[c].y, -1);
    EXPECT_EQ(labels[c].colour, TColor(32768));
  }
  const PaletteLabel& red17 = labels[6 + 17];
  EXPECT_EQ(red17.text, QStringLiteral("11"));
  EXPECT_EQ(red17.x, 336);
  // 10 + 13·17 = 231, two pixels above that row's cell top of 12 + 13·17 = 233.
  EXPECT_EQ(red17.y, 10 + 13 * 17);
  EXPECT_EQ(red17.colour, TColor(255));
  EXPECT_EQ(labels[6 + 15].text, QStringLiteral("FF"));
  EXPECT_EQ(labels[6 + 31].text, QStringLiteral("FF"));
  const PaletteLabel& blue16 = labels[38 + 16];
  EXPECT_EQ(blue16.text, QStringLiteral("FF"));
  EXPECT_EQ(blue16.x, 593);
  EXPECT_EQ(blue16.colour, TColor(16711680));
  EXPECT_EQ(labels[38 + 15].text, QStringLiteral("FF"));
  EXPECT_EQ(labels[38 + 31].text, QStringLiteral("00"));
}

}  // namespace
