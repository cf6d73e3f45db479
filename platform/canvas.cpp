#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/fonts.h"

namespace platform {

int Font::PixelSize() const {
  if (height > 0) return height;
  return std::max(1, (size * 96 + 36) / 72);
}

QFont Font::ToQFont() const {
  const InstalledFace face = InstalledFaceFor(name);
  QFont f(face.family);
  f.setPixelSize(std::max(1, (PixelSize() * face.percent + 50) / 100));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

std::vector<QPoint> LinePixels(QPoint a, QPoint b) {
  std::vector<QPoint> pixels;
  int x = a.x(), y = a.y();
  const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
  const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
  int err = dx + dy;
  while (x != b.x() || y != b.y()) {
    pixels.emplace_back(x, y);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  return pixels;
}

Canvas::Canvas(QImage* image) : image_(image) {}

void Canvas::Changed() {
  if (onChange_) onChange_();
}

qreal Canvas::Scale() const { return image_ ? image_->devicePixelRatio() : 1.0; }

// Device pixel i belongs to the client pixel whose block holds its centre, as QPainter sees it
// when it fills a shape or draws a client-pixel image on the surface.
int Canvas::Device(int v) const {
  const qreal s = Scale();
  return s == 1.0 ? v : int(std::ceil(v * s - 0.5));
}

QSize Canvas::ClientSize() const {
  if (!image_) return {};
  const qreal s = Scale();
  if (s == 1.0) return image_->size();
  return QSize(qRound(image_->width() / s), qRound(image_->height() / s));
}

QRect Canvas::DeviceRect(const QRect& client) const {
  const QRect inside = client.intersected(QRect(QPoint(0, 0), ClientSize()));
  if (inside.isEmpty()) return {};
  return QRect(QPoint(Device(inside.left()), Device(inside.top())),
               QPoint(Device(inside.right() + 1) - 1, Device(inside.bottom() + 1) - 1))
      .intersected(image_->rect());
}

void Canvas::PlotDevicePixel(int x, int y, TColor penColour, PenMode mode) {
  // The surfaces' own 32-bit format is read and written in place.
  QRgb* direct = image_->depth() == 32 ? reinterpret_cast<QRgb*>(image_->scanLine(y)) + x : nullptr;
  const QRgb old = direct ? *direct : image_->pixel(x, y);
  QRgb out = old;
  switch (mode) {
    case PenMode::Copy: out = ToQRgb(penColour); break;
    case PenMode::Invert: out = qRgb(255 - qRed(old), 255 - qGreen(old), 255 - qBlue(old)); break;
    case PenMode::Xor: out = ToQRgb(FromQRgb(old) ^ (penColour & 0xFFFFFF)); break;
  }
  if (direct)
    *direct = out;
  else
    image_->setPixel(x, y, out);
}

// A client pixel covers its block of device pixels; each of them takes the pen once.
void Canvas::PlotPixel(int x, int y, TColor penColour, PenMode mode) {
  if (!image_) return;
  if (Scale() == 1.0) {
    if (x >= 0 && y >= 0 && x < image_->width() && y < image_->height())
      PlotDevicePixel(x, y, penColour, mode);
    return;
  }
  const QRect block = DeviceRect(QRect(x, y, 1, 1));
  for (int dy = block.top(); dy <= block.bottom(); ++dy)
    for (int dx = block.left(); dx <= block.right(); ++dx) PlotDevicePixel(dx, dy, penColour, mode);
}

// Stamps a width x width square at every path pixel, covering [p - width/2, p - width/2 +
// width - 1] in each direction, and applies the pen once to each covered pixel. A copying pen
// may touch a pixel twice; an inverting or exclusive-or one must not.
void Canvas::ApplyPen(const std::vector<QPoint>& pathPixels, int width) {
  std::vector<QPoint> stamped;
  if (width > 1) {
    const int lo = width / 2;
    stamped.reserve(pathPixels.size() * size_t(width) * size_t(width));
    for (const QPoint& p : pathPixels)
      for (int dy = 0; dy < width; ++dy)
        for (int dx = 0; dx < width; ++dx) stamped.emplace_back(p.x() - lo + dx, p.y() - lo + dy);
  }
  const std::vector<QPoint>& covered = width > 1 ? stamped : pathPixels;
  if (pen.mode == PenMode::Copy || covered.empty()) {
    for (const QPoint& p : covered) PlotPixel(p.x(), p.y(), pen.color, pen.mode);
    return;
  }
  // One bit a pixel of the covered box marks the pixels already touched.
  QRect box(covered.front(), covered.front());
  for (const QPoint& p : covered) {
    box.setLeft(std::min(box.left(), p.x()));
    box.setRight(std::max(box.right(), p.x()));
    box.setTop(std::min(box.top(), p.y()));
    box.setBottom(std::max(box.bottom(), p.y()));
  }
  std::vector<bool> touched(size_t(box.width()) * size_t(box.height()));
  for (const QPoint& p : covered) {
    const size_t i = size_t(p.y() - box.top()) * size_t(box.width()) + size_t(p.x() - box.left());
    if (touched[i]) continue;
    touched[i] = true;
    PlotPixel(p.x(), p.y(), pen.color, pen.mode);
  }
}

void Canvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void Canvas::LineTo(int x, int y) {
  ApplyPen(LinePixels(penPos_, QPoint(x, y)), pen.width);
  penPos_ = QPoint(x, y);
  Changed();
}

void Canvas::Polyline(const std::vector<QPoint>& points) {
  if (points.empty()) return;
  std::vector<QPoint> path;
  for (size_t i = 1; i < points.size(); ++i) {
    auto segment = LinePixels(points[i - 1], points[i]);
    path.insert(path.end(), segment.begin(), segment.end());
  }
  if (points.back() != points.front() || points.size() == 1) path.push_back(points.back());
  ApplyPen(path, pen.width);
  penPos_ = points.back();
  Changed();
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  if (!image_ || brush.style == BrushStyle::Clear) return;
  const QRect r = DeviceRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
  if (r.isEmpty()) return;
  FillDeviceRect(r, brush.color);
  Changed();
}

void Canvas::FillDeviceRect(const QRect& r, TColor colour) {
  const QRgb c = ToQRgb(colour);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_->scanLine(y));
    std::fill(line + r.left(), line + r.right() + 1, c);
  }
}

void Canvas::FrameRect(int left, int top, int right, int bottom) {
  if (right - left < 1 || bottom - top < 1) return;
  const Pen saved = pen;
  pen = Pen{brush.color, 1, PenMode::Copy, PenStyle::Solid};
  Polyline(
      {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}});
  pen = saved;
}

namespace {
// A shape's box may come with its corners in either order, as a drag gives them; a box
// without width or height draws nothing.
bool OrderBox(int& left, int& top, int& right, int& bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  return right > left && bottom > top;
}
}  // namespace

void Canvas::Rectangle(int left, int top, int right, int bottom) {
  if (!OrderBox(left, top, right, bottom)) return;
  const int w = std::max(1, pen.width);
  // The outline's path runs through the corner pixels of the box; an inside-frame pen is
  // moved inwards so that the whole stroke stays inside the box.
  int l = left, t = top, r = right - 1, b = bottom - 1;
  if (pen.style == PenStyle::InsideFrame && w > 1) {
    const int lo = w / 2, hi = w - 1 - lo;
    l += lo;
    t += lo;
    r -= hi;
    b -= hi;
    if (r < l) r = l;
    if (b < t) b = t;
  }
  if (brush.style == BrushStyle::Solid) {
    const Pen saved = pen;
    FillRect(l + 1, t + 1, r, b);
    pen = saved;
  }
  std::vector<QPoint> path;
  auto add = [&path](QPoint a, QPoint c) {
    auto seg = LinePixels(a, c);
    path.insert(path.end(), seg.begin(), seg.end());
  };
  add({l, t}, {r, t});
  add({r, t}, {r, b});
  add({r, b}, {l, b});
  add({l, b}, {l, t});
  if (path.empty()) path.emplace_back(l, t);
  ApplyPen(path, w);
  Changed();
}

void Canvas::PaintWithQPainter(const std::function<void(QPainter&)>& draw, bool outline,
                               const QRect& clip) {
  if (!image_) return;
  QPainter p(image_);
  if (!clip.isNull()) p.setClipRect(clip);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  if (pen.mode == PenMode::Xor) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  if (pen.mode == PenMode::Invert) p.setCompositionMode(QPainter::RasterOp_NotDestination);
  if (outline) {
    QPen qp(ToQColor(pen.color));
    qp.setWidth(std::max(1, pen.width));
    qp.setCapStyle(Qt::SquareCap);
    qp.setJoinStyle(Qt::MiterJoin);
    p.setPen(qp);
  } else {
    p.setPen(Qt::NoPen);
  }
  if (brush.style == BrushStyle::Solid)
    p.setBrush(ToQColor(brush.color));
  else
    p.setBrush(Qt::NoBrush);
  draw(p);
  p.end();
  Changed();
}

namespace {
// The box of a shape's path for QPainter, so that its stroke covers the pixels the classic
// canvas covers. A one-pixel pen runs along columns left and right - 1: QPainter takes a
// QRect's path through its left column and one past its right one. A wider pen covers w
// pixels across, from w/2 before the outline's column (as wide lines do); an inside-frame pen
// covers the w pixels inside the box. A wide stroke is a filled outline whose pixels count
// when their centres lie inside it, so its edges are put on pixel borders, never on centres.
// On a surface of several device pixels a client pixel, a one-pixel pen is such a stroke too:
// its path runs through the middle of its columns, so that it covers whole blocks.
QRectF OutlineBox(int left, int top, int right, int bottom, int w, bool insideFrame, qreal scale) {
  if (w <= 1) {
    const QRectF box(QRect(QPoint(left, top), QPoint(right - 2, bottom - 2)));
    return scale == 1.0 ? box : box.translated(0.5, 0.5);
  }
  const double half = w / 2.0;
  if (insideFrame)
    return QRectF(QPointF(left + half, top + half), QPointF(right - half, bottom - half));
  const int lo = w / 2;
  return QRectF(QPointF(left - lo + half, top - lo + half),
                QPointF(right - 1 - lo + half, bottom - 1 - lo + half));
}
}  // namespace

// An inside-frame pen never paints outside the shape's box.
QRect Canvas::InsideClip(int left, int top, int right, int bottom) const {
  if (pen.style != PenStyle::InsideFrame) return QRect();
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  if (!OrderBox(left, top, right, bottom)) return;
  const QRectF box =
      OutlineBox(left, top, right, bottom, pen.width, pen.style == PenStyle::InsideFrame, Scale());
  PaintWithQPainter([&](QPainter& p) { p.drawEllipse(box); }, true,
                    InsideClip(left, top, right, bottom));
}

void Canvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth,
                       int cornerHeight) {
  if (!OrderBox(left, top, right, bottom)) return;
  const QRectF box =
      OutlineBox(left, top, right, bottom, pen.width, pen.style == PenStyle::InsideFrame, Scale());
  PaintWithQPainter(
      [&](QPainter& p) { p.drawRoundedRect(box, cornerWidth / 2.0, cornerHeight / 2.0); }, true,
      InsideClip(left, top, right, bottom));
}

void Canvas::Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
  if (!OrderBox(left, top, right, bottom)) return;
  const QRectF box =
      OutlineBox(left, top, right, bottom, pen.width, pen.style == PenStyle::InsideFrame, Scale());
  // QPainter measures arcs by the angle of the circle that the ellipse is squeezed from, so a
  // ray's crossing with the ellipse is found on that circle.
  const QRectF whole(left, top, right - left, bottom - top);
  const QPointF c = whole.center();
  auto angleOf = [&](int x, int y) {
    return std::atan2(-(y - c.y()) / whole.height(), (x - c.x()) / whole.width()) * 180.0 / M_PI;
  };
  const double a1 = angleOf(x3, y3);
  double span = angleOf(x4, y4) - a1;
  if (span <= 0) span += 360.0;
  const Brush saved = brush;
  brush.style = BrushStyle::Clear;
  PaintWithQPainter(
      [&](QPainter& p) { p.drawArc(box, int(std::lround(a1 * 16)), int(std::lround(span * 16))); },
      true, InsideClip(left, top, right, bottom));
  brush = saved;
}

void Canvas::TextOut(int x, int y, const QString& text) {
  if (!image_) return;
  QPainter p(image_);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  const QFont f = font.ToQFont();
  p.setFont(f);
  const QFontMetrics m(f);
  if (brush.style == BrushStyle::Solid) {
    const QRect box = DeviceRect(QRect(x, y, m.horizontalAdvance(text), m.height()));
    if (!box.isEmpty()) FillDeviceRect(box, brush.color);
  }
  p.setPen(ToQColor(font.color));
  p.drawText(QPoint(x, y + m.ascent()), text);
  p.end();
  penPos_ = QPoint(x + m.horizontalAdvance(text), y);
  Changed();
}

int Canvas::TextWidth(const QString& text) const {
  return QFontMetrics(font.ToQFont()).horizontalAdvance(text);
}

int Canvas::TextHeight(const QString&) const { return QFontMetrics(font.ToQFont()).height(); }

void Canvas::CopyRect(const QRect& dest, const QImage& source, const QRect& src) {
  if (!image_) return;
  QPainter p(image_);
  p.drawImage(dest, source, src);
  p.end();
  Changed();
}

void Canvas::Draw(int x, int y, const QImage& source) {
  if (!image_) return;
  QPainter p(image_);
  p.drawImage(QPoint(x, y), source);
  p.end();
  Changed();
}

TColor Canvas::Pixel(int x, int y) const {
  if (!image_ || x < 0 || y < 0 || x >= ClientSize().width() || y >= ClientSize().height())
    return 0xFFFFFFFFu;
  return FromQRgb(image_->pixel(Device(x), Device(y)));
}

void Canvas::SetPixel(int x, int y, TColor c) {
  PlotPixel(x, y, c, PenMode::Copy);
  Changed();
}

}  // namespace platform
