/*
 * Builds the button maker's tool-button icons by painting each glyph with QPainter into pixmaps of
 * 16 and 32 pixels. DrawOf picks a drawing lambda for each glyph, every one written in a 16 x 16
 * coordinate frame, and AddState scales that frame to each pixmap size and adds both pixmaps under
 * one QIcon state. MakeButtonGlyph always adds the Off state and, for the two toggles only, a
 * second drawing from DownDrawOf as the On state.
 */
#include "icons/button_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

// One state of a glyph at both sizes, drawn in a 16 x 16 frame.
void AddState(QIcon& icon, const Draw& draw, QIcon::State state) {
  // The painter is scaled by size / 16, so the 32 pixel pixmap gets a factor of 2 and the same
  // drawing fills it.
  for (int size : {16, 32}) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    // Painting is ended before addPixmap so the icon gets the finished pixmap.
    p.end();
    icon.addPixmap(pm, QIcon::Normal, state);
  }
}

// d is the unit vector from `from` to `tip`; the floor of 1e-9 keeps a zero-length arrow from
// dividing by zero. n is d turned a quarter. The shaft stops 4 short of the tip so the head covers
// its end. Example: tip (7, 8), from (0, 8) gives d (1, 0), n (0, 1), a shaft from x 0 to 3 and a
// head (7, 8), (2.5, 11.5), (2.5, 4.5).
void Arrow(QPainter& p, QPointF tip, QPointF from) {
  const QPointF d = (tip - from) / std::max(1e-9, std::hypot((tip - from).x(), (tip - from).y()));
  const QPointF n(-d.y(), d.x());
  p.drawLine(from, tip - d * 4);
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(tip - d * 4.5 + n * 3.5);
  head.lineTo(tip - d * 4.5 - n * 3.5);
  head.closeSubpath();
  // The head is filled with the pen colour so it matches the shaft drawn by the caller.
  p.fillPath(head, p.pen().color());
}

// A small button face with a three-pixel bevel in the given shades.
void Bevel(QPainter& p, QColor light, QColor dark, QColor face) {
  p.setPen(Qt::NoPen);
  // The dark shade fills the whole face first; the light path then covers the top and left strips
  // with mitred corners at (12, 5) and (4, 11), so only the bottom and right strips stay dark.
  // Swapping light and dark gives the pressed look.
  p.fillRect(QRectF(1, 2, 14, 12), dark);
  QPainterPath lightPart;
  lightPart.moveTo(1, 2);
  lightPart.lineTo(15, 2);
  lightPart.lineTo(12, 5);
  lightPart.lineTo(4, 5);
  lightPart.lineTo(4, 11);
  lightPart.lineTo(1, 14);
  lightPart.closeSubpath();
  p.fillPath(lightPart, light);
  p.fillRect(QRectF(4, 5, 8, 6), face);
}

Draw DrawOf(ButtonGlyph glyph) {
  // face is the pink that marks a button face in several glyphs.
  const QColor navy(0, 0, 128), face(255, 204, 255);
  switch (glyph) {
    case ButtonGlyph::Draw:
      return [=](QPainter& p) {
        p.setPen(QPen(navy, 1, Qt::DashLine));
        p.drawRect(QRectF(1.5, 1.5, 9, 7));
        p.setPen(QPen(Qt::black, 1.2));
        p.drawLine(QPointF(11, 7), QPointF(11, 15));
        p.drawLine(QPointF(7, 11), QPointF(15, 11));
      };
    case ButtonGlyph::PaintForm:
      return [=](QPainter& p) {
        p.setPen(Qt::black);
        p.setBrush(QColor(0, 0, 128));
        p.drawRect(QRectF(1.5, 2.5, 13, 3));
        p.setBrush(QColor(168, 204, 240));
        p.drawRect(QRectF(1.5, 5.5, 13, 8));
        p.fillRect(QRectF(5, 8, 6, 3), face);
      };
    case ButtonGlyph::Font:
      return [=](QPainter& p) {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(navy);
        p.drawText(QRectF(0, 0, 11, 15), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("A"));
        f.setPixelSize(9);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(8, 0, 8, 15), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("a"));
      };
    case ButtonGlyph::Clipboard:
      return [=](QPainter& p) {
        p.setPen(Qt::black);
        p.setBrush(QColor(170, 120, 60));
        p.drawRect(QRectF(2.5, 2.5, 11, 12));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 4.5, 7, 8));
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(QRectF(5.5, 1.5, 5, 3));
        p.fillRect(QRectF(6, 7, 4, 3), face);
      };
    case ButtonGlyph::ToFile:
      return [=](QPainter& p) {
        p.setPen(Qt::black);
        p.setBrush(navy);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 1.5, 9, 6));
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        p.fillRect(QRectF(9, 10, 2, 4), navy);
      };
    case ButtonGlyph::Colour:
      return [=](QPainter& p) {
        p.setPen(Qt::black);
        p.setBrush(QColor(230, 200, 150));
        p.drawEllipse(QRectF(1.5, 2.5, 13, 11));
        const QColor dots[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        const QPointF at[] = {{5, 5.5}, {8.5, 4.5}, {11.5, 6.5}, {11, 10}};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
          p.setBrush(dots[i]);
          p.drawEllipse(at[i], 1.6, 1.6);
        }
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(5.5, 10), 1.5, 1.5);
      };
    case ButtonGlyph::In:
    case ButtonGlyph::Out:
    case ButtonGlyph::Down:
    case ButtonGlyph::Up:
      // Only glyph is captured; the four arrow glyphs share this one drawing.
      return [glyph](QPainter& p) {
        // Drawn across for the width, then turned a quarter for the height.
        if (glyph == ButtonGlyph::Down || glyph == ButtonGlyph::Up) {
          // After translate(16, 0) and rotate(90), a point (x, y) lands at (16 - y, x), so the
          // horizontal arrows on y = 8 become vertical arrows on x = 8.
          p.translate(16, 0);
          p.rotate(90);
        }
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.drawLine(QPointF(8, 2), QPointF(8, 14));
        p.setPen(QPen(Qt::black, 1.5));
        // In and Down point both arrows at the centre line; Out and Up start beside it and point
        // to the edges.
        if (glyph == ButtonGlyph::In || glyph == ButtonGlyph::Down) {
          Arrow(p, QPointF(7, 8), QPointF(0, 8));
          Arrow(p, QPointF(9, 8), QPointF(16, 8));
        } else {
          Arrow(p, QPointF(0.5, 8), QPointF(7, 8));
          Arrow(p, QPointF(15.5, 8), QPointF(9, 8));
        }
      };
    case ButtonGlyph::RaisedPressed:
      return [=](QPainter& p) { Bevel(p, Qt::white, QColor(128, 128, 128), face); };
    case ButtonGlyph::LightDark:
      return
          [=](QPainter& p) { Bevel(p, Qt::white, QColor(192, 192, 192), QColor(192, 192, 192)); };
  }
  // Only reached for a value outside the enumerators; the empty drawing leaves a transparent icon.
  return [](QPainter&) {};
}

// The down state of the toggles: pressed, or the dark shades.
Draw DownDrawOf(ButtonGlyph glyph) {
  const QColor face(255, 204, 255);
  if (glyph == ButtonGlyph::RaisedPressed)
    return [=](QPainter& p) { Bevel(p, QColor(128, 128, 128), Qt::white, face); };
  // Any glyph other than RaisedPressed gets the dark shades here, but MakeButtonGlyph only calls
  // this for the two toggles.
  return [](QPainter& p) { Bevel(p, QColor(192, 192, 192), Qt::black, QColor(128, 128, 128)); };
}

}  // namespace

QIcon MakeButtonGlyph(ButtonGlyph glyph) {
  QIcon icon;
  AddState(icon, DrawOf(glyph), QIcon::Off);
  if (glyph == ButtonGlyph::RaisedPressed || glyph == ButtonGlyph::LightDark)
    AddState(icon, DownDrawOf(glyph), QIcon::On);
  return icon;
}
