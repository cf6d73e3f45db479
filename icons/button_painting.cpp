/*
 * Paints the icon button maker's buttons onto a platform Canvas in three shape families: ellipse,
 * rectangle and rounded rectangle. PaintButton orders the corners, picks the bevel shades, lets
 * the family painter lay down bevel and face, then centres the text. While a corner is dragged
 * with MoveDragCorner, DrawRubberBand draws the outline in invert mode, and each family painter
 * first draws the outline again with that pen before switching to copy mode. ButtonImage renders a
 * button into a QImage with its block moved to the origin; TransparentButtonImage renders it over
 * two opposite backgrounds and makes the pixels that differ transparent.
 */
#include "icons/button_painting.h"

#include <algorithm>
#include <cstdlib>

using namespace platform;

namespace {
constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kGrey = 0x808080;

void SetPen(Canvas& canvas, TColor colour, int width = 1) {
  canvas.pen.color = colour;
  canvas.pen.width = width;
}

void SetBrush(Canvas& canvas, TColor colour) { canvas.brush = Brush{colour, BrushStyle::Solid}; }

// Layers: a mid-shade disc, a light arc of width w - 1 on the upper left half (lower right when
// pressed), the face inset by w, then a mid outline. Example: L 0, R 40, w 3 puts the face at 3 to
// 37.
void PaintEllipseFamily(Canvas& c, const ButtonState& s, const BevelShades& shade) {
  const int L = s.ButtonX1, T = s.ButtonY1, R = s.ButtonX2, B = s.ButtonY2, w = s.ButtonBevel;
  c.Ellipse(L, T, R, B);  // with the pen left over: removes a rubber band
  c.pen.mode = PenMode::Copy;
  if (w > 0) {
    SetPen(c, shade.mid);
    SetBrush(c, shade.mid);
    c.Ellipse(L, T, R, B);
  }
  if (w > 1) {
    SetPen(c, shade.light, w - 1);
    c.pen.style = PenStyle::InsideFrame;
    // Counter-clockwise from the upper right to the lower left: the upper left half.
    if (s.ButtonRaised)
      c.Arc(L + 1, T + 1, R - 1, B - 1, R - 1, T + 1, L + 1, B - 1);
    else
      c.Arc(L + 1, T + 1, R - 1, B - 1, L + 1, B - 1, R - 1, T + 1);
  }
  SetPen(c, s.ButtonColour);
  SetBrush(c, s.ButtonColour);
  c.Ellipse(L + w, T + w, R - w, B - w);
  // A clear brush lets the last outline leave the face untouched.
  c.brush.style = BrushStyle::Clear;
  if (w > 0) {
    SetPen(c, shade.mid);
    c.Ellipse(L, T, R, B);
  }
}

// Layers: a mid fill with a dark edge line, a light fill inset by 1, w mid lines stepping inward
// along the shadow side, then the face inset by w. Example, raised, L 0, T 0, R 20, B 10, w 2: i =
// 1 draws (19, 1) to (19, 9) to (0, 9), i = 2 draws (18, 2) to (18, 8) to (1, 8), and the face is
// Rectangle(2, 2, 18, 8).
void PaintRectangleFamily(Canvas& c, const ButtonState& s, const BevelShades& shade) {
  const int L = s.ButtonX1, T = s.ButtonY1, R = s.ButtonX2, B = s.ButtonY2, w = s.ButtonBevel;
  c.Rectangle(L, T, R, B);  // with the pen left over: removes a rubber band
  c.pen.mode = PenMode::Copy;
  if (w > 0) {
    SetPen(c, shade.mid);
    SetBrush(c, shade.mid);
    c.Rectangle(L, T, R, B);
    c.pen.color = shade.dark;
    if (s.ButtonRaised) {  // one pixel outside the right and bottom edges
      c.MoveTo(R, T);
      c.LineTo(R, B);
      c.LineTo(L - 1, B);
    } else {  // on the left and top edges
      c.MoveTo(L, B - 1);
      c.LineTo(L, T);
      c.LineTo(R, T);
    }
  }
  if (w > 1) {
    SetPen(c, shade.light);
    SetBrush(c, shade.light);
    c.Rectangle(L + 1, T + 1, R - 1, B - 1);
    c.pen.color = shade.mid;
    for (int i = 1; i <= w; ++i) {
      if (s.ButtonRaised) {
        c.MoveTo(R - i, T + i);
        c.LineTo(R - i, B - i);
        c.LineTo(L + i - 1, B - i);
      } else {
        c.MoveTo(L + i, B - i);
        c.LineTo(L + i, T + i);
        c.LineTo(R - i, T + i);
      }
    }
  }
  SetPen(c, s.ButtonColour);
  SetBrush(c, s.ButtonColour);
  c.Rectangle(L + w, T + w, R - w, B - w);
}

void PaintRoundedFamily(Canvas& c, ButtonState& s, const BevelShades& shade) {
  const int L = s.ButtonX1, T = s.ButtonY1, R = s.ButtonX2, B = s.ButtonY2, w = s.ButtonBevel;
  // The corner size is brought up to date before the first drawing too: after a drag it is
  // the size the rubber band was drawn with, and after a resize a stale size would leave the
  // corners of the old outline standing outside the new one.
  UpdateCornerSize(s);
  // h is half the bevel pen width w + 1, which sets where the straight strokes run; hc is half the
  // corner size. Example: a 40 x 20 box with w 3 gives cs 10, hc 5, h 2.
  const int cs = s.CornerSize, hc = cs / 2, h = (w + 1) / 2;
  c.RoundRect(L, T, R, B, cs, cs);  // with the pen left over: removes a rubber band
  c.pen.mode = PenMode::Copy;
  if (w > 0) {
    SetPen(c, shade.mid);
    SetBrush(c, shade.mid);
    c.RoundRect(L, T, R, B, cs, cs);
  }
  if (w > 1) {
    SetPen(c, shade.light, w + 1);
    c.pen.style = PenStyle::InsideFrame;
    // The corner ellipse and two straight strokes run along the top and left when raised, along
    // the bottom and right when pressed, between the corner arcs.
    if (s.ButtonRaised) {
      c.Ellipse(L + 1, T + 1, L + 1 + cs, T + 1 + cs);
      c.MoveTo(L + 1 + h, B - 1 - hc);
      c.LineTo(L + 1 + h, T + 1 + hc);
      c.MoveTo(L + 1 + hc, T + 1 + h);
      c.LineTo(R - 1 - hc, T + 1 + h);
    } else {
      c.Ellipse(R - 1 - cs, B - 1 - cs, R - 1, B - 1);
      c.MoveTo(R - 1 - h, T + 1 + hc);
      c.LineTo(R - 1 - h, B - 1 - hc);
      c.MoveTo(L + 1 + hc, B - 1 - h);
      c.LineTo(R - 1 - hc, B - 1 - h);
    }
  }
  SetPen(c, s.ButtonColour);
  SetBrush(c, s.ButtonColour);
  c.RoundRect(L + w, T + w, R - w, B - w, cs, cs);
  c.brush.style = BrushStyle::Clear;
  if (w > 0) {
    SetPen(c, shade.mid);
    c.RoundRect(L, T, R, B, cs, cs);
  }
}

void PaintText(Canvas& c, const ButtonState& s, const QString& text) {
  c.font = s.ButtonTextFont;
  // Centres by halving spans with integer division: X1 0, X2 41 and a text 20 wide give x = 20 -
  // 10 = 10.
  const int x = s.ButtonX1 + (s.ButtonX2 - s.ButtonX1) / 2 - c.TextWidth(text) / 2;
  const int y = s.ButtonY1 + (s.ButtonY2 - s.ButtonY1) / 2 - c.TextHeight(text) / 2;
  c.TextOut(x, y, text);
}

// A copy of the state whose block (ButtonX1 - 1, ButtonY1 - 1) starts at (0, 0).
ButtonState AtImageOrigin(const ButtonState& state) {
  ButtonState s = state;
  OrderPair(s.ButtonX1, s.ButtonX2);
  OrderPair(s.ButtonY1, s.ButtonY2);
  const int dx = s.ButtonX1 - 1, dy = s.ButtonY1 - 1;
  s.ButtonX1 -= dx;
  s.ButtonX2 -= dx;
  s.ButtonY1 -= dy;
  s.ButtonY2 -= dy;
  return s;
}
}  // namespace

// Every shape other than rectangle, square and rounded, the circle included, is drawn as an
// ellipse.
ShapeFamily FamilyOf(int shape) {
  switch (shape) {
    case kShapeRectangle:
    case kShapeSquare: return ShapeFamily::Rectangle;
    case kShapeRounded: return ShapeFamily::Rounded;
    default: return ShapeFamily::Ellipse;
  }
}

bool KeepsSquare(int shape) { return shape == kShapeCircle || shape == kShapeSquare; }

Font ButtonState::DefaultButtonFont() {
  Font f;
  f.name = QStringLiteral("MS Sans Serif");
  f.height = 11;
  return f;
}

BevelShades ShadesFor(bool lightBevel) {
  // The light bevel uses white, silver and grey; the dark one is a step darker with silver, grey
  // and black.
  if (lightBevel) return {kWhite, kSilver, kGrey};
  return {kSilver, kGrey, kBlack};
}

void OrderPair(int& a, int& b) {
  if (a > b) std::swap(a, b);
}

// Half of the smaller side, with abs so unordered corners also work: a 60 x 20 box gives 10.
void UpdateCornerSize(ButtonState& s) {
  s.CornerSize =
      std::min(std::abs(s.ButtonX2 - s.ButtonX1) / 2, std::abs(s.ButtonY2 - s.ButtonY1) / 2);
}

void PaintButton(Canvas& canvas, ButtonState& state, const QString& text) {
  // Ordering writes back into the caller's state, so the family painters can take X1 <= X2 and Y1
  // <= Y2.
  OrderPair(state.ButtonX1, state.ButtonX2);
  OrderPair(state.ButtonY1, state.ButtonY2);
  SetBrush(canvas, state.ButtonColour);
  const BevelShades shade = ShadesFor(state.LightBevel);
  switch (FamilyOf(state.ButtonShape)) {
    case ShapeFamily::Ellipse: PaintEllipseFamily(canvas, state, shade); break;
    case ShapeFamily::Rectangle: PaintRectangleFamily(canvas, state, shade); break;
    case ShapeFamily::Rounded: PaintRoundedFamily(canvas, state, shade); break;
  }
  PaintText(canvas, state, text);
}

void DrawRubberBand(Canvas& canvas, ButtonState& s) {
  // Inverting the same pixels twice restores them, so drawing the band again at the same corners
  // erases it.
  canvas.pen.mode = PenMode::Invert;
  canvas.pen.width = 1;
  canvas.brush.style = BrushStyle::Clear;
  switch (FamilyOf(s.ButtonShape)) {
    case ShapeFamily::Ellipse:
      canvas.Ellipse(s.ButtonX1, s.ButtonY1, s.ButtonX2, s.ButtonY2);
      break;
    case ShapeFamily::Rectangle:
      canvas.Rectangle(s.ButtonX1, s.ButtonY1, s.ButtonX2, s.ButtonY2);
      break;
    case ShapeFamily::Rounded:
      // The corner size follows the current corners so the band's corners match the painted
      // button.
      UpdateCornerSize(s);
      canvas.RoundRect(s.ButtonX1, s.ButtonY1, s.ButtonX2, s.ButtonY2, s.CornerSize, s.CornerSize);
      break;
  }
}

void MoveDragCorner(ButtonState& s, int x, int y) {
  s.ButtonX2 = x;
  // For a circle or square the height follows the horizontal distance, downward from Y1: X1 10, Y1
  // 10, a drag to (40, 5) gives Y2 40 and ignores y.
  s.ButtonY2 = KeepsSquare(s.ButtonShape) ? s.ButtonY1 + std::abs(x - s.ButtonX1) : y;
}

QSize ButtonImageSize(const ButtonState& state) {
  // Corners 10 and 50 give a width of 42: the span plus 2.
  return QSize(std::abs(state.ButtonX2 - state.ButtonX1) + 2,
               std::abs(state.ButtonY2 - state.ButtonY1) + 2);
}

QImage ButtonImage(const ButtonState& state, const QString& text, TColor windowColour, bool drawn) {
  QImage image(ButtonImageSize(state), QImage::Format_RGB32);
  // A null image is returned when it cannot be allocated.
  if (image.isNull()) return image;
  image.fill(ToQRgb(windowColour));
  if (drawn) {
    ButtonState s = AtImageOrigin(state);
    Canvas canvas(&image);
    PaintButton(canvas, s, text);
  }
  return image;
}

QImage TransparentButtonImage(const ButtonState& state, const QString& text, TColor windowColour,
                              bool drawn) {
  const QImage over = ButtonImage(state, text, windowColour, drawn);
  // XOR with 0xFFFFFF changes every channel, so a pixel that shows the background differs between
  // the two renders while pixels the button paints match. Example: a window colour of 0xC0C0C0
  // becomes 0x3F3F3F.
  const QImage overOther = ButtonImage(state, text, windowColour ^ 0xFFFFFF, drawn);
  if (over.isNull() || overOther.isNull()) return QImage();
  QImage out = over.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(over.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(overOther.constScanLine(y));
    auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if (a[x] != b[x]) o[x] = qRgba(qRed(a[x]), qGreen(a[x]), qBlue(a[x]), 0);
  }
  return out;
}
