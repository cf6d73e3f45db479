// The picker's sample rectangle, magnified view and rainbow strip, without a window.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "colour/colour_text.h"
#include "platform/canvas.h"
#include "references/Picker.h"
#include "references/screen_sample.h"

namespace {

struct SampleCase {
  int sx, sy;
  SampleBounds expected;
};

TEST(SampleRect, CentresOnTheCursorAndStopsAtTheScreenEdges) {
  // clang-format off
  const SampleCase cases[] = {
      {100, 100, {95, 95, 106, 106}},
      {5, 5, {0, 0, 11, 11}},           // the last point still centred at the top left
      {6, 7, {1, 2, 12, 13}},
      {2, 3, {0, 0, 11, 11}},           // near the corner the block stops at the edge
      {0, 0, {0, 0, 11, 11}},
      {-40, -3, {0, 0, 11, 11}},        // a captured cursor reported beyond the screen
      {1018, 762, {1013, 757, 1024, 768}},  // the last point still centred at the bottom right
      {1023, 767, {1013, 757, 1024, 768}},
      {1500, 900, {1013, 757, 1024, 768}},
      {1023, 3, {1013, 0, 1024, 11}},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(SampleRect(c.sx, c.sy, 1024, 768), c.expected) << c.sx << "," << c.sy;
  }
  EXPECT_EQ(SampleRect(100, 100, 1024, 768).ToQRect(), QRect(95, 95, 11, 11));
}

TEST(MagnifySample, BlowsEachPixelUpFiveTimesUnderABlackCrossHair) {
  QImage sample(kSampleSize, kSampleSize, QImage::Format_RGB32);
  for (int j = 0; j < kSampleSize; ++j)
    for (int i = 0; i < kSampleSize; ++i) sample.setPixel(i, j, qRgb(20 * i + 1, 20 * j + 1, 99));
  QImage zoom;  // made by the magnifier
  MagnifySample(sample, zoom);
  ASSERT_EQ(zoom.size(), QSize(55, 55));

  int black = 0;
  for (int y = 0; y < 55; ++y) {
    for (int x = 0; x < 55; ++x) {
      const bool onCross = (x == 27 && y >= 23 && y <= 31) || (y == 27 && x >= 23 && x <= 31);
      const QRgb expected = onCross ? qRgb(0, 0, 0) : sample.pixel(x / 5, y / 5);
      ASSERT_EQ(zoom.pixel(x, y), expected) << x << "," << y;
      black += zoom.pixel(x, y) == qRgb(0, 0, 0);
    }
  }
  EXPECT_EQ(black, 17);  // nine pixels each way, sharing the middle one
}

struct ColumnCase {
  int width;
  bool wrap;
  int column;
  const char* colour;  // colour text, or "" for a column left unpainted
};

QString ColumnText(int column, int width, bool wrap) {
  const auto c = SpectrumColumnColour(column, width, wrap);
  return c ? ValueToColourText(*c) : QString();
}

TEST(SpectrumStrip, ColumnColours) {
  // clang-format off
  const ColumnCase cases[] = {
      // The picker's strip: 210 columns, six ramps of 35, wrapping back to red.
      {210, true, 0, "FF0000"},   {210, true, 1, "FF2A00"},   {210, true, 31, "FFFC00"},
      {210, true, 32, "FFFF00"},  {210, true, 34, "FFFF00"},  {210, true, 35, "FFFF00"},
      {210, true, 36, "F8FF00"},  {210, true, 69, "00FF00"},  {210, true, 70, "00FF23"},
      {210, true, 104, "00FFFF"}, {210, true, 105, "00FFFF"}, {210, true, 139, "0000FF"},
      {210, true, 140, "2300FF"}, {210, true, 174, "FF00FF"}, {210, true, 175, "FF00FF"},
      {210, true, 208, "FF0018"}, {210, true, 209, "FF0000"},
      // Without wrap: five ramps from red to magenta.
      {100, false, 0, "FF0000"},  {100, false, 1, "FF2100"},  {100, false, 19, "FFFF00"},
      {100, false, 20, "FFFF00"}, {100, false, 39, "00FF00"}, {100, false, 99, "FF00FF"},
      // Left-over columns: 104 = 6 x 17 + 2, falling ramps start r above 255 and are cut.
      {104, true, 18, "F2FF00"},  {104, true, 34, "00FF0F"},  {104, true, 101, "FF0000"},
      {104, true, 102, "FF0000"}, {104, true, 103, "FF0000"},
      {102, false, 100, "FF00FF"}, {102, false, 101, "FF00FF"},
      // A single left-over column is not painted.
      {103, true, 101, "FF0000"}, {103, true, 102, ""},
      // Too narrow for two columns a ramp: nothing is painted.
      {11, true, 0, ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(ColumnText(c.column, c.width, c.wrap), QString::fromLatin1(c.colour))
        << "width " << c.width << (c.wrap ? " wrap" : "") << " column " << c.column;
  }
}

TEST(SpectrumStrip, EveryColumnOfThePickersStripIsAFullySaturatedHue) {
  const auto columns = SpectrumColumns(210, true);
  ASSERT_EQ(columns.size(), 210u);
  for (int i = 0; i < 210; ++i) {
    ASSERT_TRUE(columns[i].has_value()) << i;
    const int r = platform::RedOf(*columns[i]);
    const int g = platform::GreenOf(*columns[i]);
    const int b = platform::BlueOf(*columns[i]);
    // A pure hue: one channel full, one empty.
    EXPECT_EQ(std::max({r, g, b}), 255) << i;
    EXPECT_EQ(std::min({r, g, b}), 0) << i;
  }
}

TEST(SpectrumStrip, PaintsEachColumnAsALineOfTheGivenHeightAndKeepsThePen) {
  QImage surface(210, 146, QImage::Format_RGB32);
  surface.fill(platform::ToQRgb(platform::kWindowColour));
  platform::Canvas canvas(&surface);
  canvas.pen.color = platform::kNavy;
  canvas.MoveTo(7, 8);

  PaintSpectrumStrip(canvas, 0, 125, 210, 20, true);

  for (int i : {0, 1, 35, 70, 104, 139, 174, 209}) {
    const platform::TColor expected = *SpectrumColumnColour(i, 210, true);
    EXPECT_EQ(canvas.Pixel(i, 125), expected) << i;
    EXPECT_EQ(canvas.Pixel(i, 144), expected) << i;
    EXPECT_EQ(canvas.Pixel(i, 124), platform::kWindowColour) << i;
    EXPECT_EQ(canvas.Pixel(i, 145), platform::kWindowColour) << i;
  }
  EXPECT_EQ(canvas.pen.color, platform::kNavy);
  EXPECT_EQ(canvas.PenPos(), QPoint(7, 8));
}

TEST(SpectrumStrip, LeavesAnUnpaintedColumnAsItWas) {
  QImage surface(110, 30, QImage::Format_RGB32);
  surface.fill(qRgb(1, 2, 3));
  platform::Canvas canvas(&surface);
  PaintSpectrumStrip(canvas, 5, 4, 103, 20, true);  // the last of 103 columns stays bare
  EXPECT_EQ(canvas.Pixel(5 + 101, 10), platform::RGBValue(255, 0, 0));
  EXPECT_EQ(canvas.Pixel(5 + 102, 10), platform::RGBValue(1, 2, 3));
}

}  // namespace
