/*
 * Paints each button glyph with QPainter into a transparent image, drawing in a 16-unit space
 * scaled to the requested pixel size. MakeIconWindowGlyph puts the 16- and 32-pixel renderings
 * into one QIcon.
 */
#include "icons/icon_window_glyphs.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

const QColor kInk(0, 0, 0);
const QColor kLight(255, 255, 255);
const QColor kShade(128, 128, 128);
const QColor kFace(192, 192, 192);

// A raised (or sunken) square with bevels of the given width, in 16-pixel units.
void BevelSquare(QPainter& p, QRectF r, qreal width, bool raised) {
  p.fillRect(r, kFace);
  // Light on the top and left with shade on the bottom and right looks raised; swapping the two
  // looks sunken.
  const QColor top = raised ? kLight : kShade, bottom = raised ? kShade : kLight;
  p.fillRect(QRectF(r.left(), r.top(), r.width(), width), top);
  p.fillRect(QRectF(r.left(), r.top(), width, r.height()), top);
  // The bottom and right bands are drawn after the top and left ones, so they cover the two
  // corners the bands share.
  p.fillRect(QRectF(r.left(), r.bottom() - width, r.width(), width), bottom);
  p.fillRect(QRectF(r.right() - width, r.top(), width, r.height()), bottom);
  // The 0.5-unit ink outline is drawn last, over the bevels.
  p.setPen(QPen(kInk, 0.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

QPixmap Draw(IconWindowGlyph glyph, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // Every coordinate below is in 16-unit space. At size 32 each unit is two pixels, so QRectF(1,
  // 1, 14, 14) covers pixels 2 to 30.
  p.scale(size / 16.0, size / 16.0);
  switch (glyph) {
    case IconWindowGlyph::List:
      p.fillRect(QRectF(1, 1, 14, 14), kLight);
      p.setPen(QPen(kInk, 0.5));
      p.drawRect(QRectF(1, 1, 14, 14));
      for (int row = 0; row < 4; ++row) {
        // Rows are 3 units apart. The markers sit at y 3.5, 6.5, 9.5 and 12.5 and the text lines
        // at y 4, 7, 10 and 13, so each 1-unit line is centred on its 2-unit marker.
        p.fillRect(QRectF(3, 3.5 + 3 * row, 2, 2), QColor(0, 0, 160));
        p.fillRect(QRectF(6, 4 + 3 * row, 7, 1), kInk);
      }
      break;
    case IconWindowGlyph::Folder:
      p.setPen(QPen(kInk, 0.5));
      p.setBrush(QColor(230, 190, 60));
      // The back of the folder, with its tab, is drawn first so the lighter front flap covers its
      // lower part.
      p.drawPolygon(QPolygonF({QPointF(1, 4), QPointF(6, 4), QPointF(7, 5.5), QPointF(14, 5.5),
                               QPointF(14, 13), QPointF(1, 13)}));
      p.setBrush(QColor(250, 220, 110));
      p.drawPolygon(
          QPolygonF({QPointF(1, 13), QPointF(3, 7.5), QPointF(15.5, 7.5), QPointF(14, 13)}));
      break;
    case IconWindowGlyph::Border:
      p.fillRect(QRectF(2, 2, 12, 12), QColor(0, 0, 160));
      p.fillRect(QRectF(5, 5, 6, 6), kFace);
      break;
    case IconWindowGlyph::BevelWidth: BevelSquare(p, QRectF(1.5, 1.5, 13, 13), 3.5, true); break;
    case IconWindowGlyph::InnerBevel:
      p.fillRect(QRectF(1.5, 1.5, 13, 13), kFace);
      p.setPen(QPen(kInk, 0.5));
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      BevelSquare(p, QRectF(4.5, 4.5, 7, 7), 1.5, true);
      break;
    case IconWindowGlyph::OuterBevel:
      BevelSquare(p, QRectF(1.5, 1.5, 13, 13), 1.5, true);
      p.fillRect(QRectF(5, 5, 6, 6), QColor(0, 128, 0));
      break;
  }
  return QPixmap::fromImage(image);
}

}  // namespace

QIcon MakeIconWindowGlyph(IconWindowGlyph glyph) {
  QIcon icon;
  icon.addPixmap(Draw(glyph, 16));
  icon.addPixmap(Draw(glyph, 32));
  return icon;
}
