#pragma once
// What the image readers, codecs and the image writer share: their error, the limit on
// picture size, and the result of a decode. Error messages are whole sentences for the
// user; they never name the file, so that a window can put the path in front.
#include <QImage>
#include <QString>
#include <cstdint>
#include <stdexcept>

class ImageError : public std::runtime_error {
 public:
  explicit ImageError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromUtf8(what()); }
};

// A device that did not take the bytes written to it: the fault of the output, not of the
// picture.
class WriteError : public ImageError {
 public:
  using ImageError::ImageError;
};

// The largest picture the program decodes: 2^28 pixels (768 MiB at 3 bytes a pixel), more
// than a 16384 x 16384 picture. Larger ones are refused before anything is allocated.
inline constexpr int64_t kMaxPicturePixels = int64_t(1) << 28;

// Throws a clear ImageError unless a width x height picture is one the program can hold.
void CheckPictureSize(int64_t width, int64_t height);

// A picture allocated after CheckPictureSize; throws when memory runs out.
QImage AllocatePicture(int width, int height, QImage::Format format);

// A decoded picture. A damaged file gives what could be read of it (the rest filled by the
// decoder) with damaged set and a sentence saying what was wrong.
struct DecodedPicture {
  QImage image;
  bool damaged = false;
  QString damage;
};

// The picture in a format whose rows the BMP and JPEG writers take as they are (RGB888,
// BGR888 or RGB32), with any transparency laid over white, as a browser shows it on a
// white page.
QImage OpaqueRgb(const QImage& picture);
