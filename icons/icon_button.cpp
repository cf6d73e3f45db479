/*
 * Paints the icon-button frame into a square RGB32 image and draws the icon into its middle.
 * PaintIconButtonFrame fills the square with the frame colour, then paints one-pixel rings from
 * the edge inward: outer bevel, border, inner bevel. One inset counter is passed through every
 * step, so each set of rings starts where the previous one stopped.
 */
#include "icons/icon_button.h"

#include <QPainter>

#include "platform/colour_value.h"

namespace icons {
namespace {

QRgb Rgb(TColor c) { return platform::ToQRgb(c); }

// `count` rings inward from `inset`, top and left in one colour, right and bottom in another.
void Rings(QImage& image, int& inset, int count, TColor top, TColor bottom) {
  const int side = image.width();
  for (int i = 0; i < count; ++i, ++inset) {
    const int last = side - 1 - inset;
    for (int p = inset; p <= last; ++p) {
      image.setPixel(p, inset, Rgb(top));  // top side
      image.setPixel(inset, p, Rgb(top));  // left side
    }
    // Bottom and right are painted after top and left, so the top-right and bottom-left corner
    // pixels of each ring take the bottom colour.
    for (int p = inset; p <= last; ++p) {
      image.setPixel(p, last, Rgb(bottom));  // bottom side
      image.setPixel(last, p, Rgb(bottom));  // right side
    }
  }
}

// A None style paints no rings and leaves the inset where it was.
void Bevel(QImage& image, int& inset, BevelStyle style, int width) {
  if (style == BevelStyle::Raised) Rings(image, inset, width, kButtonHighlight, kButtonShadow);
  if (style == BevelStyle::Lowered) Rings(image, inset, width, kButtonShadow, kButtonHighlight);
}

}  // namespace

int IconButtonSide(const IconButtonFrame& frame) {
  // Example: bevel 4 and border 3 give 16 + 6 + 32 = 54.
  return 4 * frame.bevelWidth + 2 * frame.borderWidth + 32;
}

int IconButtonInset(const IconButtonFrame& frame) {
  return 2 * frame.bevelWidth + frame.borderWidth;
}

QImage PaintIconButtonFrame(const IconButtonFrame& frame) {
  const int side = IconButtonSide(frame);
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Rgb(frame.colour));
  int inset = 0;
  Bevel(image, inset, frame.outer, frame.bevelWidth);
  Rings(image, inset, frame.borderWidth, frame.colour, frame.colour);
  Bevel(image, inset, frame.inner, frame.bevelWidth);
  return image;
}

QImage ComposeIconButton(const IconButtonFrame& frame, const QImage& icon) {
  QImage image = PaintIconButtonFrame(frame);
  QPainter painter(&image);
  // The icon sits at 2 x bevel + border, and the side leaves the same margin past its far edge:
  // bevel 1 and border 0 give a side of 36, the icon at 2 and 2 pixels to spare.
  const int d = IconButtonInset(frame);
  painter.drawImage(d, d, icon);
  return image;
}

}  // namespace icons
