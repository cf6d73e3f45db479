// Button painting: the rectangle family pixel for pixel, the ellipse and rounded families on
// what their geometry fixes, the rubber band, and the images taken of a button.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "icons/button_painting.h"

using namespace platform;

namespace {

constexpr TColor kBg = kWindowColour;
constexpr TColor kFace = 0x20A0E0;  // a face colour no shade shares
constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kGrey = 0x808080;

struct Surface {
  QImage image;
  Canvas canvas{&image};
  explicit Surface(int w = 200, int h = 120) : image(w, h, QImage::Format_RGB32) {
    image.fill(ToQRgb(kBg));
    canvas.SetImage(&image);
  }
  TColor At(int x, int y) const { return FromQRgb(image.pixel(x, y)); }
};

ButtonState Button(int shape, int l, int t, int r, int b, int bevel = 2) {
  ButtonState s;
  s.ButtonShape = shape;
  s.ButtonX1 = l;
  s.ButtonY1 = t;
  s.ButtonX2 = r;
  s.ButtonY2 = b;
  s.ButtonBevel = bevel;
  s.ButtonColour = kFace;
  return s;
}

std::set<TColor> ColoursIn(const QImage& image) {
  std::set<TColor> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(FromQRgb(image.pixel(x, y)));
  return colours;
}

// A small rectangle button, (1, 1) to (13, 12), as every bevel paints it. '.' is the window,
// 'F' the face, 'l', 'm', 'd' the light, mid and dark shades of the set in use.
struct RectangleCase {
  int bevel;
  bool raised;
  std::array<const char*, 14> rows;
};

// clang-format off
const RectangleCase kRectangleCases[] = {
    {0, true,
     {"...............",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      "...............",
      "..............."}},
    {1, true,
     {"...............",
      ".mmmmmmmmmmmmd.",
      ".mFFFFFFFFFFmd.",
      ".mFFFFFFFFFFmd.",
      ".mFFFFFFFFFFmd.",
      ".mFFFFFFFFFFmd.",
      ".mFFFFFFFFFFmd.",
      ".mFFFFFFFFFFmd.",
      ".mFFFFFFFFFFmd.",
      ".mFFFFFFFFFFmd.",
      ".mFFFFFFFFFFmd.",
      ".mmmmmmmmmmmmd.",
      ".ddddddddddddd.",
      "..............."}},
    {2, true,
     {"...............",
      ".mmmmmmmmmmmmd.",
      ".mllllllllllmd.",
      ".mlFFFFFFFFmmd.",
      ".mlFFFFFFFFmmd.",
      ".mlFFFFFFFFmmd.",
      ".mlFFFFFFFFmmd.",
      ".mlFFFFFFFFmmd.",
      ".mlFFFFFFFFmmd.",
      ".mlFFFFFFFFmmd.",
      ".mlmmmmmmmmmmd.",
      ".mmmmmmmmmmmmd.",
      ".ddddddddddddd.",
      "..............."}},
    {3, true,
     {"...............",
      ".mmmmmmmmmmmmd.",
      ".mllllllllllmd.",
      ".mlllllllllmmd.",
      ".mllFFFFFFmmmd.",
      ".mllFFFFFFmmmd.",
      ".mllFFFFFFmmmd.",
      ".mllFFFFFFmmmd.",
      ".mllFFFFFFmmmd.",
      ".mllmmmmmmmmmd.",
      ".mlmmmmmmmmmmd.",
      ".mmmmmmmmmmmmd.",
      ".ddddddddddddd.",
      "..............."}},
    {4, true,
     {"...............",
      ".mmmmmmmmmmmmd.",
      ".mllllllllllmd.",
      ".mlllllllllmmd.",
      ".mllllllllmmmd.",
      ".mlllFFFFmmmmd.",
      ".mlllFFFFmmmmd.",
      ".mlllFFFFmmmmd.",
      ".mlllmmmmmmmmd.",
      ".mllmmmmmmmmmd.",
      ".mlmmmmmmmmmmd.",
      ".mmmmmmmmmmmmd.",
      ".ddddddddddddd.",
      "..............."}},
    {5, true,
     {"...............",
      ".mmmmmmmmmmmmd.",
      ".mllllllllllmd.",
      ".mlllllllllmmd.",
      ".mllllllllmmmd.",
      ".mlllllllmmmmd.",
      ".mllllFFmmmmmd.",
      ".mllllmmmmmmmd.",
      ".mlllmmmmmmmmd.",
      ".mllmmmmmmmmmd.",
      ".mlmmmmmmmmmmd.",
      ".mmmmmmmmmmmmd.",
      ".ddddddddddddd.",
      "..............."}},
    {0, false,
     {"...............",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      ".FFFFFFFFFFFF..",
      "...............",
      "..............."}},
    {1, false,
     {"...............",
      ".dddddddddddd..",
      ".dFFFFFFFFFFm..",
      ".dFFFFFFFFFFm..",
      ".dFFFFFFFFFFm..",
      ".dFFFFFFFFFFm..",
      ".dFFFFFFFFFFm..",
      ".dFFFFFFFFFFm..",
      ".dFFFFFFFFFFm..",
      ".dFFFFFFFFFFm..",
      ".dFFFFFFFFFFm..",
      ".dmmmmmmmmmmm..",
      "...............",
      "..............."}},
    {2, false,
     {"...............",
      ".dddddddddddd..",
      ".dmmmmmmmmmmm..",
      ".dmFFFFFFFFlm..",
      ".dmFFFFFFFFlm..",
      ".dmFFFFFFFFlm..",
      ".dmFFFFFFFFlm..",
      ".dmFFFFFFFFlm..",
      ".dmFFFFFFFFlm..",
      ".dmFFFFFFFFlm..",
      ".dmmllllllllm..",
      ".dmmmmmmmmmmm..",
      "...............",
      "..............."}},
    {3, false,
     {"...............",
      ".dddddddddddd..",
      ".dmmmmmmmmmmm..",
      ".dmmmmmmmmmlm..",
      ".dmmFFFFFFllm..",
      ".dmmFFFFFFllm..",
      ".dmmFFFFFFllm..",
      ".dmmFFFFFFllm..",
      ".dmmFFFFFFllm..",
      ".dmmmlllllllm..",
      ".dmmllllllllm..",
      ".dmmmmmmmmmmm..",
      "...............",
      "..............."}},
    {4, false,
     {"...............",
      ".dddddddddddd..",
      ".dmmmmmmmmmmm..",
      ".dmmmmmmmmmlm..",
      ".dmmmmmmmmllm..",
      ".dmmmFFFFlllm..",
      ".dmmmFFFFlllm..",
      ".dmmmFFFFlllm..",
      ".dmmmmllllllm..",
      ".dmmmlllllllm..",
      ".dmmllllllllm..",
      ".dmmmmmmmmmmm..",
      "...............",
      "..............."}},
    {5, false,
     {"...............",
      ".dddddddddddd..",
      ".dmmmmmmmmmmm..",
      ".dmmmmmmmmmlm..",
      ".dmmmmmmmmllm..",
      ".dmmmmmmmlllm..",
      ".dmmmmFFllllm..",
      ".dmmmmmlllllm..",
      ".dmmmmllllllm..",
      ".dmmmlllllllm..",
      ".dmmllllllllm..",
      ".dmmmmmmmmmmm..",
      "...............",
      "..............."}},
};
// clang-format on

TEST(ButtonPainting, RectangleFamilyPixelForPixel) {
  for (int shape : {kShapeRectangle, kShapeSquare})
    for (bool light : {true, false})
      for (const RectangleCase& c : kRectangleCases) {
        const BevelShades shade = ShadesFor(light);
        const std::map<char, TColor> colourOf = {
            {'.', kBg}, {'F', kFace}, {'l', shade.light}, {'m', shade.mid}, {'d', shade.dark}};
        Surface s(15, 14);
        ButtonState b = Button(shape, 1, 1, 13, 12, c.bevel);
        b.ButtonRaised = c.raised;
        b.LightBevel = light;
        PaintButton(s.canvas, b, QString());
        for (int y = 0; y < 14; ++y)
          for (int x = 0; x < 15; ++x)
            ASSERT_EQ(s.At(x, y), colourOf.at(c.rows[y][x]))
                << "bevel " << c.bevel << (c.raised ? " raised" : " pressed")
                << (light ? " light" : " dark") << " at " << x << "," << y;
      }
}

TEST(ButtonPainting, ShadeSetsNeverMixBlackAndWhite) {
  EXPECT_EQ(ShadesFor(true).light, kWhite);
  EXPECT_EQ(ShadesFor(true).mid, kSilver);
  EXPECT_EQ(ShadesFor(true).dark, kGrey);
  EXPECT_EQ(ShadesFor(false).light, kSilver);
  EXPECT_EQ(ShadesFor(false).mid, kGrey);
  EXPECT_EQ(ShadesFor(false).dark, kBlack);
}

// Text wider than the face: on a rectangle it stands on a box of the button colour that
// covers the bevel and even the window beyond; on an ellipse the bevel shows between letters.
TEST(ButtonPainting, WideTextStandsOnAFaceBoxOnlyOnRectangles) {
  const QString text = QStringLiteral("WWWWWWWWWWWW");
  for (int shape : {kShapeRectangle, kShapeEllipse}) {
    Surface s;
    ButtonState b = Button(shape, 40, 30, 100, 70, 5);
    PaintButton(s.canvas, b, text);
    const int tw = s.canvas.TextWidth(text), th = s.canvas.TextHeight(text);
    const int x = 40 + 30 - tw / 2, y = 30 + 20 - th / 2;
    ASSERT_LT(x, 40);
    int shades = 0, window = 0;
    for (int py = y; py < y + th; ++py)
      for (int px = x; px < x + tw; ++px) {
        const TColor c = s.At(px, py);
        shades += c == kWhite || c == kSilver || c == kGrey;
        window += c == kBg;
      }
    if (shape == kShapeRectangle) {
      EXPECT_EQ(shades + window, 0);
    } else {
      EXPECT_GT(shades, 0);
      EXPECT_GT(window, 0);
    }
  }
}

// The centre of the face: its first and last columns and rows lie the same distance inside
// the box on both sides.
void ExpectFaceCentred(const Surface& s, int l, int t, int r, int b, const char* what) {
  int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
  for (int y = 0; y < s.image.height(); ++y)
    for (int x = 0; x < s.image.width(); ++x)
      if (s.At(x, y) == kFace) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  ASSERT_GE(maxX, 0) << what;
  EXPECT_LE(std::abs((minX - l) - (r - 1 - maxX)), 1) << what;
  EXPECT_LE(std::abs((minY - t) - (b - 1 - maxY)), 1) << what;
}

// Ellipses and rounded rectangles: the shades each setting uses, which half gets the light
// arc, no outline at bevel 0, the face centred.
TEST(ButtonPainting, EllipseAndRoundedFamiliesUseTheirShadesOnTheRightSides) {
  constexpr int L = 20, T = 10, R = 120, B = 70;
  for (int shape : {kShapeEllipse, kShapeCircle, kShapeRounded})
    for (bool light : {true, false})
      for (bool raised : {true, false})
        for (int bevel = 0; bevel <= kMaxBevel; ++bevel) {
          const std::string what = std::string(ShapeNames[shape]) + (light ? " light" : " dark") +
                                   (raised ? " raised" : " pressed") + " bevel " +
                                   std::to_string(bevel);
          const BevelShades shade = ShadesFor(light);
          Surface s;
          ButtonState b = Button(shape, L, T, R, B, bevel);
          b.ButtonRaised = raised;
          b.LightBevel = light;
          PaintButton(s.canvas, b, QString());
          std::set<TColor> expected = {kBg, kFace};
          if (bevel > 0) expected.insert(shade.mid);
          if (bevel > 1) expected.insert(shade.light);
          EXPECT_EQ(ColoursIn(s.image), expected) << what;
          ExpectFaceCentred(s, L, T, R, B, what.c_str());
          // Nothing outside the box.
          for (int y = 0; y < s.image.height(); ++y)
            for (int x = 0; x < s.image.width(); ++x)
              if (x < L || x >= R || y < T || y >= B) {
                ASSERT_EQ(s.At(x, y), kBg) << what;
              }
          if (bevel < 2) continue;
          // The light arc lies on the upper left when raised and the lower right when pressed:
          // count its pixels on either side of the diagonal from the lower left to the upper
          // right corner, leaving out a band as wide as the pen along the diagonal, where the
          // ends of the arc lie.
          int upperLeft = 0, lowerRight = 0;
          const double w = R - L, h = B - T, norm = std::sqrt(1 / (w * w) + 1 / (h * h));
          for (int y = T; y < B; ++y)
            for (int x = L; x < R; ++x) {
              if (s.At(x, y) != shade.light) continue;
              const double distance = ((x - L) / w + (y - T) / h - 1) / norm;
              if (distance < -bevel - 1) ++upperLeft;
              if (distance > bevel + 1) ++lowerRight;
            }
          EXPECT_GT(raised ? upperLeft : lowerRight, 0) << what;
          EXPECT_EQ(raised ? lowerRight : upperLeft, 0) << what;
        }
}

TEST(ButtonPainting, OrderPairAndCornerSize) {
  int a = 9, b = 3;
  OrderPair(a, b);
  EXPECT_EQ(std::pair(a, b), std::pair(3, 9));
  OrderPair(a, b);
  EXPECT_EQ(std::pair(a, b), std::pair(3, 9));
  struct Case {
    int x1, y1, x2, y2, corner;
  } cases[] = {{10, 60, 110, 90, 15}, {110, 90, 10, 60, 15}, {0, 0, 7, 40, 3}, {5, 5, 5, 50, 0}};
  for (const Case& c : cases) {
    ButtonState s = Button(kShapeRounded, c.x1, c.y1, c.x2, c.y2);
    UpdateCornerSize(s);
    EXPECT_EQ(s.CornerSize, c.corner) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

// A button dragged from bottom right to top left paints as the opposite drag does, and its
// corners are stored in order.
TEST(ButtonPainting, ReversedCornersPaintTheSameButtonAndAreOrdered) {
  for (int shape = 0; shape < kShapeCount; ++shape) {
    Surface forward, backward;
    ButtonState f = Button(shape, 30, 20, 110, 60, 3), r = Button(shape, 110, 60, 30, 20, 3);
    PaintButton(forward.canvas, f, QStringLiteral("Go"));
    PaintButton(backward.canvas, r, QStringLiteral("Go"));
    EXPECT_EQ(backward.image, forward.image) << ShapeNames[shape];
    EXPECT_EQ(r.ButtonX1, 30);
    EXPECT_EQ(r.ButtonY1, 20);
    EXPECT_EQ(r.ButtonX2, 110);
    EXPECT_EQ(r.ButtonY2, 60);
  }
}

// What the painting leaves for the next drawing: a copy pen of width 1 and the button's
// font; the brush clear but for rectangles, where it stays in the button colour.
TEST(ButtonPainting, LeavesPenBrushAndFontAsTheNextDrawingExpects) {
  for (int shape = 0; shape < kShapeCount; ++shape)
    for (int bevel : {0, 1, 5}) {
      Surface s;
      ButtonState b = Button(shape, 10, 10, 90, 50, bevel);
      b.ButtonTextFont.name = QStringLiteral("Arial");
      b.ButtonTextFont.height = 17;
      s.canvas.pen = Pen{kWhite, 1, PenMode::Invert, PenStyle::Solid};
      PaintButton(s.canvas, b, QStringLiteral("x"));
      const bool rectangle = FamilyOf(shape) == ShapeFamily::Rectangle;
      EXPECT_EQ(s.canvas.pen.mode, PenMode::Copy);
      EXPECT_EQ(s.canvas.pen.width, 1);
      EXPECT_EQ(s.canvas.pen.color, rectangle || bevel == 0 ? kFace : ShadesFor(true).mid);
      EXPECT_EQ(s.canvas.brush.style, rectangle ? BrushStyle::Solid : BrushStyle::Clear);
      if (rectangle) {
        EXPECT_EQ(s.canvas.brush.color, kFace);
      }
      EXPECT_EQ(s.canvas.font.name, QStringLiteral("Arial"));
      EXPECT_EQ(s.canvas.font.height, 17);
    }
}

TEST(ButtonPainting, TextIsCentredByTheCanvasMeasures) {
  Surface s;
  ButtonState b = Button(kShapeRectangle, 10, 10, 110, 60, 0);
  b.ButtonTextFont.color = kNavy;
  const QString text = QStringLiteral("Home");
  PaintButton(s.canvas, b, text);
  const int x = 60 - s.canvas.TextWidth(text) / 2, y = 35 - s.canvas.TextHeight(text) / 2;
  int minX = 1 << 20, maxX = -1;
  for (int py = 0; py < s.image.height(); ++py)
    for (int px = 0; px < s.image.width(); ++px)
      if (s.At(px, py) == kNavy) {
        ASSERT_GE(py, y);
        ASSERT_LT(py, y + s.canvas.TextHeight(text));
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
      }
  ASSERT_GE(maxX, 0);
  EXPECT_GE(minX, x);
  EXPECT_LT(maxX, x + s.canvas.TextWidth(text));
}

// A drag draws and erases the rubber band with the inverting pen; the painting at its end
// removes the last band, so the window holds the button and nothing else.
TEST(ButtonPainting, RubberBandLeavesNoPixelAfterTheDragEnds) {
  const QPoint path[] = {{90, 20}, {150, 95}, {30, 100}, {5, 5}, {60, 61}, {61, 60}, {20, 90}};
  for (int shape = 0; shape < kShapeCount; ++shape)
    for (int bevel : {0, 1, 4}) {
      Surface window, clean;
      ButtonState b = Button(shape, 60, 60, 60, 60, bevel);
      DrawRubberBand(window.canvas, b);
      for (QPoint p : path) {
        DrawRubberBand(window.canvas, b);
        MoveDragCorner(b, p.x(), p.y());
        DrawRubberBand(window.canvas, b);
      }
      ButtonState fresh = b;
      PaintButton(window.canvas, b, QStringLiteral("OK"));
      PaintButton(clean.canvas, fresh, QStringLiteral("OK"));
      EXPECT_EQ(window.image, clean.image) << ShapeNames[shape] << " bevel " << bevel;
    }
}

TEST(ButtonPainting, RubberBandDrawnTwiceRestoresTheWindow) {
  for (int shape = 0; shape < kShapeCount; ++shape) {
    Surface s;
    ButtonState under = Button(kShapeRectangle, 10, 10, 150, 90, 3);
    PaintButton(s.canvas, under, QStringLiteral("Under"));
    const QImage before = s.image.copy();
    ButtonState band = Button(shape, 170, 5, 20, 100);
    DrawRubberBand(s.canvas, band);
    EXPECT_NE(s.image, before) << ShapeNames[shape];
    DrawRubberBand(s.canvas, band);
    EXPECT_EQ(s.image, before) << ShapeNames[shape];
  }
}

// Circle and square hang below the starting point by the horizontal distance.
TEST(ButtonPainting, DragCornerOfCircleAndSquareFollowsTheHorizontalDistance) {
  struct Case {
    int shape, x, y, x2, y2;
  } cases[] = {{kShapeCircle, 160, 40, 160, 160},   {kShapeSquare, 40, 40, 40, 160},
               {kShapeSquare, 130, 300, 130, 130},  {kShapeEllipse, 160, 40, 160, 40},
               {kShapeRectangle, 40, 130, 40, 130}, {kShapeRounded, 160, 40, 160, 40}};
  for (const Case& c : cases) {
    ButtonState s = Button(c.shape, 100, 100, 100, 100);
    MoveDragCorner(s, c.x, c.y);
    EXPECT_EQ(QPoint(s.ButtonX2, s.ButtonY2), QPoint(c.x2, c.y2)) << ShapeNames[c.shape];
  }
}

// The image holds the button with a one-pixel margin in the window colour at the top and
// left; a raised rectangle's dark line is its last column and row.
TEST(ButtonPainting, ButtonImageHasTheButtonAndItsMargin) {
  constexpr TColor kWindow = 0x336699;
  for (int shape = 0; shape < kShapeCount; ++shape) {
    ButtonState b = Button(shape, 10, 60, 110, 90, 2);
    const QImage image = ButtonImage(b, QStringLiteral("Img"), kWindow, true);
    ASSERT_EQ(image.size(), QSize(102, 32)) << ShapeNames[shape];
    for (int i = 0; i < 102; ++i) EXPECT_EQ(FromQRgb(image.pixel(i, 0)), kWindow);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(FromQRgb(image.pixel(0, i)), kWindow);
    // The same pixels as on the window.
    Surface window(200, 120);
    window.image.fill(ToQRgb(kWindow));
    PaintButton(window.canvas, b, QStringLiteral("Img"));
    EXPECT_EQ(image, window.image.copy(9, 59, 102, 32)) << ShapeNames[shape];
    if (FamilyOf(shape) == ShapeFamily::Rectangle) {
      EXPECT_EQ(FromQRgb(image.pixel(101, 15)), kGrey);
      EXPECT_EQ(FromQRgb(image.pixel(50, 31)), kGrey);
    }
  }
  // No button on the window: the window colour alone, from the corners as they stand.
  ButtonState none;
  const QImage blank = ButtonImage(none, QString(), kWindow, false);
  ASSERT_EQ(blank.size(), QSize(2, 2));
  EXPECT_EQ(ColoursIn(blank), std::set<TColor>{kWindow});
}

// The transparent image keeps the button's own pixels, even those in the window colour.
TEST(ButtonPainting, TransparentImageClearsOnlyWhatTheButtonLeavesUntouched) {
  ButtonState b = Button(kShapeEllipse, 10, 10, 70, 50, 3);
  b.ButtonColour = kBg;  // the face has the window colour
  const QImage image = TransparentButtonImage(b, QString(), kBg, true);
  ASSERT_EQ(image.size(), QSize(62, 42));
  ASSERT_TRUE(image.hasAlphaChannel());
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);      // margin
  EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);      // outside the ellipse, inside its box
  EXPECT_EQ(qAlpha(image.pixel(31, 21)), 255);  // the face, in the window colour
  EXPECT_EQ(FromQRgb(image.pixel(31, 21)), kBg);
  EXPECT_EQ(qAlpha(image.pixel(1, 21)), 255);  // the outline
  const QImage opaque = ButtonImage(b, QString(), kBg, true);
  EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), opaque);
}

}  // namespace
