#pragma once
// A web-page button painted on any canvas: a face in the button colour, a bevel of 0 to 5
// pixels in three grey shades that makes it look raised or pressed, an outline and a centred
// text. The painting draws only through the canvas it is given, so the button maker paints
// the same button on its window and on an off-screen surface for the images it hands out.
#include <QImage>
#include <QString>

#include "platform/canvas.h"
#include "platform/colour_value.h"

// Indexes 0 and 1 form the ellipse family, 2 and 3 the rectangle family, 4 the rounded
// family. Circle and square differ from ellipse and rectangle only in how a drag and the
// resize buttons move the second corner.
constexpr int kShapeEllipse = 0;
constexpr int kShapeCircle = 1;
constexpr int kShapeRectangle = 2;
constexpr int kShapeSquare = 3;
constexpr int kShapeRounded = 4;
constexpr int kShapeCount = 5;
constexpr const char* ShapeNames[kShapeCount] = {"Ellipse", "Circle", "Rectangle", "Square",
                                                 "Rounded rectangle"};
constexpr int kMaxBevel = 5;

enum class ShapeFamily { Ellipse, Rectangle, Rounded };
ShapeFamily FamilyOf(int shape);
// Circle and square: the second corner follows the horizontal distance in both directions.
bool KeepsSquare(int shape);

struct ButtonState {
  int ButtonX1 = 0, ButtonY1 = 0;  // the corner where the drag started (client pixels)
  int ButtonX2 = 0, ButtonY2 = 0;  // the opposite corner; ordered once painted
  int ButtonShape = kShapeEllipse;
  int ButtonBevel = 2;
  platform::TColor ButtonColour = platform::RGBValue(255, 204, 255);
  bool ButtonRaised = true;
  bool LightBevel = true;
  platform::Font ButtonTextFont = DefaultButtonFont();
  int CornerSize = 0;  // the corner ellipse of the rounded rectangle, as last computed

  // The window's own font: "MS Sans Serif", 11 pixels, black.
  static platform::Font DefaultButtonFont();
};

struct BevelShades {
  platform::TColor light, mid, dark;
};
// White, silver and grey for the light set; silver, grey and black for the dark set.
BevelShades ShadesFor(bool lightBevel);

// Exchanges the two integers if a > b.
void OrderPair(int& a, int& b);
// CornerSize := the smaller of half the width and half the height between the corners.
void UpdateCornerSize(ButtonState& state);

// Paints the button, first putting its corners in order. The first drawing of each shape
// uses the pen the canvas has: after a drag that is the inverting pen of the rubber band,
// which this drawing removes. Leaves the pen in copy mode, width 1, and the canvas font set
// to the button's; the brush is clear for ellipses and rounded rectangles and solid in the
// button colour for rectangles.
void PaintButton(platform::Canvas& canvas, ButtonState& state, const QString& text);

// The rubber band of a drag: the shape's outline through both corners, drawn with the
// inverting pen and a clear brush, so that drawing it again removes it. For the rounded
// rectangle the corner size is brought up to date first.
void DrawRubberBand(platform::Canvas& canvas, ButtonState& state);
// Moves the second corner to the pointer: circle and square hang below the starting point
// by the horizontal distance, whichever way the pointer goes.
void MoveDragCorner(ButtonState& state, int x, int y);

// The size of the image taken off the window: the button with a one-pixel margin at the
// top and left, the right and bottom dark line of a raised rectangle included.
QSize ButtonImageSize(const ButtonState& state);
// The (W x H) block whose top-left corner is (ButtonX1 - 1, ButtonY1 - 1) as a window of the
// given colour shows it, painted afresh on a surface of client pixels. When drawn is false
// the window shows no button and the image is the window colour alone. A null image when
// the block is too large to hold in memory.
QImage ButtonImage(const ButtonState& state, const QString& text, platform::TColor windowColour,
                   bool drawn);
// The same image with every pixel that the button leaves untouched made transparent. The
// button's pixels are found by painting it over two different backgrounds, so face pixels
// that happen to have the window colour stay opaque.
QImage TransparentButtonImage(const ButtonState& state, const QString& text,
                              platform::TColor windowColour, bool drawn);
