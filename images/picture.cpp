/*
 * Checks picture sizes and flattens pictures for the writers: CheckPictureSize throws ImageError
 * for empty or oversized dimensions, AllocatePicture runs it before creating the QImage, and
 * OpaqueRgb allocates through AllocatePicture when it must paint a transparent picture onto white.
 */
#include "images/picture.h"

#include <QPainter>
#include <new>

void CheckPictureSize(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0)
    throw ImageError(QStringLiteral("The picture has no pixels (%1 x %2).").arg(width).arg(height));
  // Each side is tested before the product, so width * height stays far within int64 (at most 2^56
  // once both sides pass); 20000 x 20000 is 400 million pixels and is refused.
  if (width > kMaxPicturePixels || height > kMaxPicturePixels || width * height > kMaxPicturePixels)
    throw ImageError(QStringLiteral("The picture is %1 x %2 pixels; pictures of more than %3 "
                                    "million pixels are not opened.")
                         .arg(width)
                         .arg(height)
                         .arg(kMaxPicturePixels / 1000000));
}

QImage AllocatePicture(int width, int height, QImage::Format format) {
  CheckPictureSize(width, height);
  QImage image(width, height, format);
  // A null image after the size check means the memory could not be had, so it is reported as
  // std::bad_alloc, not as ImageError.
  if (image.isNull()) throw std::bad_alloc();
  return image;
}

QImage OpaqueRgb(const QImage& picture) {
  switch (picture.format()) {
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
    case QImage::Format_RGB32: return picture;
    default: break;
  }
  // Formats without alpha need only a conversion; pictures with alpha are painted over a white
  // fill, so half-transparent pixels blend towards white.
  if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
  QImage flat = AllocatePicture(picture.width(), picture.height(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, picture);
  return flat;
}
