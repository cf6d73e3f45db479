#pragma once
// The classic desktop canvas over a QImage.
//
// Rectangles are (left, top, right, bottom) and cover columns left..right-1 and rows
// top..bottom-1; a shape's corners may come in either order, and a shape without width or
// height draws nothing. LineTo leaves out its end point, which becomes the current point.
// One-pixel and wide lines and rectangle outlines are rasterised by hand into a set of
// pixels that the pen then touches exactly once, so an inverting or exclusive-or pen
// drawn twice restores every pixel. Ellipses, arcs, rounded corners and text go through
// QPainter without antialiasing.
//
// Coordinates are client pixels whatever the image: an image with a device pixel ratio above
// 1 (a window's surface at a high scale factor) holds a block of device pixels for each client
// pixel. A one-pixel line then covers whole blocks (an inverting or exclusive-or pen still
// touches each device pixel once), while text, ellipses and arcs are drawn at the full
// resolution of the device. An image of ratio 1 is a client-pixel surface, as a picture taken
// off a window (a button image) must be.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "platform/colour_value.h"

namespace platform {

enum class PenMode { Copy, Invert, Xor };  // Invert: not destination; Xor: pen xor destination
enum class PenStyle { Solid, InsideFrame };
enum class BrushStyle { Solid, Clear };

struct Pen {
  TColor color = kBlack;
  int width = 1;
  PenMode mode = PenMode::Copy;
  PenStyle style = PenStyle::Solid;
};

struct Brush {
  TColor color = kWhite;
  BrushStyle style = BrushStyle::Solid;
};

struct Font {
  QString name = QStringLiteral("MS Sans Serif");
  int size = 8;    // points at 96 dots per inch; used when height is 0
  int height = 0;  // character height in pixels; takes precedence when > 0
  bool bold = false;
  bool italic = false;
  bool underline = false;
  TColor color = kBlack;

  int PixelSize() const;  // the font's character height in pixels
  QFont ToQFont() const;
};

class Canvas {
 public:
  explicit Canvas(QImage* image = nullptr);

  void SetImage(QImage* image) { image_ = image; }
  QImage* Image() const { return image_; }
  // Called after every drawing operation, so a window can flush its surface.
  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

  Pen pen;
  Brush brush;
  Font font;

  QPoint PenPos() const { return penPos_; }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // Lines through the points in turn, each end point left out but for the last, which
  // is drawn unless it closes the figure on the first point.
  void Polyline(const std::vector<QPoint>& points);

  void Rectangle(int left, int top, int right, int bottom);
  void FillRect(int left, int top, int right, int bottom);   // brush only, no outline
  void FrameRect(int left, int top, int right, int bottom);  // brush colour, 1 pixel, no fill
  void Ellipse(int left, int top, int right, int bottom);
  void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
  // The arc of the ellipse in the box, counter-clockwise from the ray through (x3, y3)
  // to the ray through (x4, y4).
  void Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);

  void TextOut(int x, int y, const QString& text);
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;

  // Copies source rectangle src of image into dest rectangle of this canvas (scaled when
  // the sizes differ).
  void CopyRect(const QRect& dest, const QImage& source, const QRect& src);
  void Draw(int x, int y, const QImage& source);

  // The colour of a client pixel (of the first device pixel of its block); 0xFFFFFFFF
  // outside the surface.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);

 private:
  void Changed();
  qreal Scale() const;
  // The first device pixel of a client coordinate.
  int Device(int v) const;
  QSize ClientSize() const;
  // The device pixels of a rectangle of client pixels, cut to the image.
  QRect DeviceRect(const QRect& client) const;
  void FillDeviceRect(const QRect& r, TColor colour);
  void ApplyPen(const std::vector<QPoint>& pathPixels, int width);
  void PlotPixel(int x, int y, TColor penColour, PenMode mode);
  void PlotDevicePixel(int x, int y, TColor penColour, PenMode mode);
  void PaintWithQPainter(const std::function<void(class QPainter&)>& draw, bool outline,
                         const QRect& clip = QRect());
  QRect InsideClip(int left, int top, int right, int bottom) const;

  QImage* image_;
  QPoint penPos_{0, 0};
  std::function<void()> onChange_;
};

// The pixels of the one-pixel line from a to b, end point left out (Bresenham).
std::vector<QPoint> LinePixels(QPoint a, QPoint b);

}  // namespace platform
