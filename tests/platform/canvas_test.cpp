// The canvas keeps the classic drawing conventions that every painted window relies on.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>

#include "platform/canvas.h"

using namespace platform;

namespace {

constexpr TColor kBg = 0x102030;

struct Surface {
  QImage image{40, 30, QImage::Format_RGB32};
  Canvas canvas{&image};
  Surface() { image.fill(ToQRgb(kBg)); }
  TColor At(int x, int y) const { return FromQRgb(image.pixel(x, y)); }
  int CountNot(TColor c) const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += At(x, y) != c;
    return n;
  }
};

// A window's surface at a scale factor: device pixels, client coordinates.
struct ScaledSurface {
  qreal scale;
  QImage image;
  Canvas canvas{&image};
  explicit ScaledSurface(qreal s)
      : scale(s), image(int(std::ceil(40 * s)), int(std::ceil(30 * s)), QImage::Format_RGB32) {
    image.setDevicePixelRatio(s);
    image.fill(ToQRgb(kBg));
  }
  TColor AtDevice(int i, int j) const { return FromQRgb(image.pixel(i, j)); }
  // The client pixel that a device pixel belongs to: the one whose block holds its centre.
  int ClientOf(int i) const { return int(std::floor((i + 0.5) / scale)); }
};

// The busy background of the pen tests, so that any pixel touched an odd number of times
// shows; painted through the canvas, so that it fills whole blocks on a scaled surface.
void PaintBusyBackground(Canvas& canvas) {
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) canvas.SetPixel(x, y, RGBValue(x * 6, y * 8, (x * y) & 255));
}

TEST(Canvas, RectangleLeavesOutRightColumnAndBottomRow) {
  Surface s;
  s.canvas.pen.color = kBlack;
  s.canvas.brush.color = kRed;
  s.canvas.Rectangle(5, 5, 15, 10);
  // clang-format off
  struct Case { int x, y; TColor expected; } cases[] = {
      {5, 5, kBlack},  {14, 5, kBlack}, {5, 9, kBlack}, {14, 9, kBlack},  // corners of the outline
      {15, 5, kBg},    {5, 10, kBg},    {15, 10, kBg},                    // right column, bottom row
      {4, 5, kBg},     {5, 4, kBg},                                       // outside left and top
      {6, 6, kRed},    {13, 8, kRed},                                     // inside: the brush
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(s.At(c.x, c.y), c.expected) << c.x << "," << c.y;
  EXPECT_EQ(s.CountNot(kBg), 10 * 5);
}

TEST(Canvas, FillRectCoversExactlyItsBoxWithoutOutline) {
  Surface s;
  s.canvas.brush.color = kBlue;
  s.canvas.FillRect(10, 20, 30, 25);  // 20 x 5
  EXPECT_EQ(s.CountNot(kBg), 20 * 5);
  EXPECT_EQ(s.At(10, 20), kBlue);
  EXPECT_EQ(s.At(29, 24), kBlue);
  EXPECT_EQ(s.At(30, 24), kBg);
}

TEST(Canvas, LineToLeavesOutItsEndPointWhichBecomesCurrent) {
  Surface s;
  s.canvas.pen.color = kWhite;
  s.canvas.MoveTo(2, 3);
  s.canvas.LineTo(8, 3);
  EXPECT_EQ(s.At(2, 3), kWhite);
  EXPECT_EQ(s.At(7, 3), kWhite);
  EXPECT_EQ(s.At(8, 3), kBg);
  EXPECT_EQ(s.canvas.PenPos(), QPoint(8, 3));
  s.canvas.LineTo(8, 9);  // continues from the end point: (8,3) is now drawn
  EXPECT_EQ(s.At(8, 3), kWhite);
  EXPECT_EQ(s.At(8, 9), kBg);
  EXPECT_EQ(s.CountNot(kBg), 6 + 6);
}

TEST(Canvas, ClosedPolylineTouchesEachCornerOnce) {
  Surface s;
  s.canvas.pen.color = kWhite;
  s.canvas.Polyline({{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}});
  EXPECT_EQ(s.CountNot(kBg), 40);
  EXPECT_EQ(s.At(20, 20), kWhite);
  EXPECT_EQ(s.At(21, 10), kBg);
}

// A marker or frame drawn with an inverting or exclusive-or pen is erased by drawing it
// again, pixel for pixel, whatever the shape and width.
TEST(Canvas, InvertingAndXorPensDrawnTwiceRestoreEveryPixel) {
  for (PenMode mode : {PenMode::Invert, PenMode::Xor}) {
    for (int width : {1, 2, 3}) {
      Surface s;
      PaintBusyBackground(s.canvas);
      const QImage before = s.image.copy();
      s.canvas.pen = Pen{0x00FF7F, width, mode, PenStyle::Solid};
      s.canvas.brush.style = BrushStyle::Clear;
      auto drawAll = [&] {
        s.canvas.MoveTo(3, 3);
        s.canvas.LineTo(30, 17);
        s.canvas.LineTo(5, 25);
        s.canvas.Rectangle(8, 8, 20, 14);
        s.canvas.Polyline({{1, 1}, {38, 1}, {38, 28}, {1, 28}, {1, 1}});
      };
      drawAll();
      EXPECT_NE(s.image, before) << int(mode) << " width " << width;
      drawAll();
      EXPECT_EQ(s.image, before) << int(mode) << " width " << width;
    }
  }
}

TEST(Canvas, InsideFrameWidePenStaysInsideTheShapesBox) {
  for (int width : {2, 3, 5}) {
    Surface s;
    s.canvas.pen = Pen{kWhite, width, PenMode::Copy, PenStyle::InsideFrame};
    s.canvas.brush.style = BrushStyle::Clear;
    s.canvas.Rectangle(10, 8, 30, 22);
    s.canvas.Ellipse(10, 8, 30, 22);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (x < 10 || x >= 30 || y < 8 || y >= 22) {
          EXPECT_EQ(s.At(x, y), kBg) << x << "," << y;
        }
      }
    }
    // The stroke is as wide as the pen along the box's edges.
    for (int i = 0; i < width; ++i) EXPECT_EQ(s.At(10 + i, 15), kWhite) << width;
    EXPECT_EQ(s.At(10 + width, 15), kBg) << width;
  }
}

// An ellipse or rounded rectangle in (left, top, right, bottom) reaches exactly columns left
// to right - 1 and rows top to bottom - 1, with strokes as wide on the right and bottom as on
// the left and top.
TEST(Canvas, CurvedShapesFillTheirBoxExactly) {
  for (bool rounded : {false, true})
    for (int width : {1, 2, 3, 5}) {
      Surface s;
      s.canvas.pen = Pen{kWhite, width, PenMode::Copy, PenStyle::InsideFrame};
      s.canvas.brush.style = BrushStyle::Clear;
      if (rounded)
        s.canvas.RoundRect(6, 4, 33, 25, 8, 8);
      else
        s.canvas.Ellipse(6, 4, 33, 25);
      QRect painted;
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
          if (s.At(x, y) != kBg) painted |= QRect(x, y, 1, 1);
      EXPECT_EQ(painted, QRect(QPoint(6, 4), QPoint(32, 24))) << rounded << " width " << width;
      auto run = [&](int x, int y, int dx, int dy) {
        int n = 0;
        while (s.At(x + n * dx, y + n * dy) == kWhite) ++n;
        return n;
      };
      EXPECT_EQ(run(6, 14, 1, 0), width) << rounded << " width " << width;
      EXPECT_EQ(run(32, 14, -1, 0), width) << rounded << " width " << width;
      EXPECT_EQ(run(19, 4, 0, 1), width) << rounded << " width " << width;
      EXPECT_EQ(run(19, 24, 0, -1), width) << rounded << " width " << width;
    }
}

// An arc runs between the crossings of the rays with the ellipse: on a flat ellipse, from the
// ray through the upper right corner to the one through the lower left, it is the half above
// that diagonal, reaching both ends of the ellipse.
TEST(Canvas, ArcEndsWhereTheRaysCrossTheEllipse) {
  Surface s;
  s.canvas.pen.color = kWhite;
  s.canvas.Arc(0, 5, 40, 15, 40, 5, 0, 15);
  int above = 0, below = 0, farRight = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      if (s.At(x, y) == kWhite) {
        const double side = x / 40.0 + (y - 5) / 10.0 - 1;  // < 0 above the diagonal
        (side < 0 ? above : below)++;
        farRight += x >= 36;  // the crossing with the upper right ray lies at x = 34
      }
  EXPECT_GT(above, 40);
  EXPECT_LE(below, 2);  // where the ends touch the diagonal
  EXPECT_EQ(farRight, 0);
  EXPECT_EQ(s.At(20, 5), kWhite);
  EXPECT_EQ(s.At(0, 9), kWhite);
}

TEST(Canvas, SolidPenOfWidthTwoStraddlesTheOutline) {
  Surface s;
  s.canvas.pen = Pen{kWhite, 2, PenMode::Copy, PenStyle::Solid};
  s.canvas.brush.color = kBlack;
  s.canvas.Rectangle(10, 10, 20, 20);
  EXPECT_EQ(s.At(9, 15), kWhite);
  EXPECT_EQ(s.At(10, 15), kWhite);
  EXPECT_EQ(s.At(11, 15), kBlack);
  EXPECT_EQ(s.At(8, 15), kBg);
}

TEST(Canvas, TextOnClearBrushKeepsTheBackgroundAndSolidBrushFillsBehindIt) {
  Surface clear, solid;
  for (Surface* s : {&clear, &solid}) {
    s->canvas.font.name = QStringLiteral("MS Sans Serif");
    s->canvas.font.color = kRed;
    s->canvas.brush = Brush{kWhite, s == &clear ? BrushStyle::Clear : BrushStyle::Solid};
    s->canvas.TextOut(2, 2, QStringLiteral("Il"));
  }
  const int w = solid.canvas.TextWidth(QStringLiteral("Il"));
  const int h = solid.canvas.TextHeight(QStringLiteral("Il"));
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  int redClear = 0, whiteSolid = 0, whiteClear = 0;
  for (int y = 2; y < 2 + h; ++y)
    for (int x = 2; x < 2 + w; ++x) {
      redClear += clear.At(x, y) == kRed;
      whiteClear += clear.At(x, y) == kWhite;
      whiteSolid += solid.At(x, y) == kWhite;
      EXPECT_TRUE(clear.At(x, y) == kRed || clear.At(x, y) == kBg);  // no antialiasing
    }
  EXPECT_GT(redClear, 0);
  EXPECT_EQ(whiteClear, 0);
  EXPECT_GT(whiteSolid, w * h / 2);
  EXPECT_EQ(solid.At(2 + w, 2), kBg);  // the background box ends with the text
}

// A drag gives a shape's corners in any order: every order paints the same pixels, and a
// box without width or height paints none, with any pen.
TEST(Canvas, ShapesTakeTheirCornersInEitherOrderAndEmptyBoxesDrawNothing) {
  using Draw = std::function<void(Canvas&, int, int, int, int)>;
  const std::pair<const char*, Draw> shapes[] = {
      {"rectangle", [](Canvas& c, int l, int t, int r, int b) { c.Rectangle(l, t, r, b); }},
      {"ellipse", [](Canvas& c, int l, int t, int r, int b) { c.Ellipse(l, t, r, b); }},
      {"rounded", [](Canvas& c, int l, int t, int r, int b) { c.RoundRect(l, t, r, b, 6, 6); }},
      {"arc", [](Canvas& c, int l, int t, int r, int b) { c.Arc(l, t, r, b, 30, 0, 0, 30); }},
  };
  for (const auto& [name, draw] : shapes) {
    Surface ordered;
    ordered.canvas.brush.color = kRed;
    draw(ordered.canvas, 5, 4, 31, 22);
    ASSERT_GT(ordered.CountNot(kBg), 0) << name;
    for (QRect corners : {QRect(QPoint(31, 22), QPoint(5, 4)), QRect(QPoint(31, 4), QPoint(5, 22)),
                          QRect(QPoint(5, 22), QPoint(31, 4))}) {
      Surface other;
      other.canvas.brush.color = kRed;
      draw(other.canvas, corners.left(), corners.top(), corners.right(), corners.bottom());
      EXPECT_EQ(other.image, ordered.image) << name;
    }
    for (PenMode mode : {PenMode::Copy, PenMode::Invert}) {
      Surface empty;
      empty.canvas.pen.mode = mode;
      draw(empty.canvas, 10, 5, 10, 20);
      draw(empty.canvas, 5, 12, 30, 12);
      EXPECT_EQ(empty.CountNot(kBg), 0) << name;
    }
  }
}

// At a scale factor every pixel-exact drawing is the same drawing at scale 1 with each client
// pixel as its block of device pixels; at 1.5 the blocks are one and two pixels wide by turns.
// Over a busy background this also shows that an inverting or exclusive-or pen touches each
// device pixel once.
TEST(Canvas, OnAScaledSurfaceEveryClientPixelIsABlockOfDevicePixels) {
  const auto drawAll = [](Canvas& c, PenMode mode) {
    c.pen = Pen{0x00FF7F, 1, mode, PenStyle::Solid};
    c.brush = Brush{kRed, BrushStyle::Solid};
    c.FillRect(2, 2, 9, 7);
    c.Rectangle(12, 3, 25, 11);
    c.pen.width = 3;
    c.MoveTo(3, 27);
    c.LineTo(36, 14);
    c.pen.width = 2;
    c.brush.style = BrushStyle::Clear;
    c.Polyline({{1, 1}, {38, 1}, {38, 28}, {1, 28}, {1, 1}});
    c.SetPixel(30, 5, kWhite);
  };
  for (qreal scale : {2.0, 1.5, 3.0})
    for (PenMode mode : {PenMode::Copy, PenMode::Xor, PenMode::Invert}) {
      Surface flat;
      ScaledSurface scaled(scale);
      PaintBusyBackground(flat.canvas);
      PaintBusyBackground(scaled.canvas);
      drawAll(flat.canvas, mode);
      drawAll(scaled.canvas, mode);
      int wrong = 0;
      for (int j = 0; j < scaled.image.height(); ++j)
        for (int i = 0; i < scaled.image.width(); ++i)
          wrong += scaled.AtDevice(i, j) != flat.At(scaled.ClientOf(i), scaled.ClientOf(j));
      EXPECT_EQ(wrong, 0) << "scale " << scale << " mode " << int(mode);
      EXPECT_EQ(scaled.canvas.Pixel(30, 5), kWhite);
      EXPECT_EQ(scaled.canvas.Pixel(5, 4), flat.At(5, 4));
    }
}

// Curves and text are drawn at the device's resolution: a curved outline still reaches
// exactly the blocks of its box, but its pixels do not come in whole blocks as a magnified
// drawing's would.
TEST(Canvas, OnAScaledSurfaceCurvesAndTextAreDrawnAtFullResolution) {
  const auto hasSplitBlock = [](const ScaledSurface& s) {
    for (int j = 0; j + 1 < s.image.height(); j += 2)
      for (int i = 0; i + 1 < s.image.width(); i += 2) {
        const TColor c = s.AtDevice(i, j);
        if (s.AtDevice(i + 1, j) != c || s.AtDevice(i, j + 1) != c || s.AtDevice(i + 1, j + 1) != c)
          return true;
      }
    return false;
  };
  for (qreal scale : {2.0, 1.5})
    for (int width : {1, 2, 3}) {
      ScaledSurface s(scale);
      s.canvas.pen = Pen{kWhite, width, PenMode::Copy, PenStyle::InsideFrame};
      s.canvas.brush.style = BrushStyle::Clear;
      s.canvas.Ellipse(6, 4, 33, 25);
      QRect painted;
      for (int j = 0; j < s.image.height(); ++j)
        for (int i = 0; i < s.image.width(); ++i)
          if (s.AtDevice(i, j) != kBg) painted |= QRect(i, j, 1, 1);
      const auto first = [&](int v) { return int(std::ceil(v * scale - 0.5)); };
      EXPECT_EQ(painted, QRect(QPoint(first(6), first(4)), QPoint(first(33) - 1, first(25) - 1)))
          << "scale " << scale << " width " << width;
      if (scale == 2.0) {
        EXPECT_TRUE(hasSplitBlock(s)) << "width " << width;
      }
    }
  ScaledSurface text(2.0);
  text.canvas.font.color = kBlack;
  text.canvas.brush.style = BrushStyle::Clear;
  text.canvas.TextOut(2, 2, QStringLiteral("Sw"));
  EXPECT_TRUE(hasSplitBlock(text));
}

TEST(Canvas, PixelsOutsideTheSurfaceAreIgnored) {
  Surface s;
  s.canvas.SetPixel(-1, 0, kWhite);
  s.canvas.SetPixel(40, 29, kWhite);
  s.canvas.pen.color = kWhite;
  s.canvas.MoveTo(-10, -10);
  s.canvas.LineTo(100, 100);
  EXPECT_EQ(s.canvas.Pixel(-1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(s.At(0, 0), kWhite);
  EXPECT_EQ(s.At(29, 29), kWhite);
}

}  // namespace
