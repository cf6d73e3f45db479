#pragma once
// JPEG reading and writing through libjpeg-turbo's own API, with the program's one set of
// settings: encoding at quality 90, baseline, colour (three components), the library's
// accurate DCT and its default 4:2:0 sampling; decoding at full size with the accurate DCT.
//
// Promises to callers (the converter, the chopper, the screen copy and the button savers):
//  - A file the library cannot read throws ImageError with the library's reason; the
//    library never ends the program.
//  - Dimensions beyond kMaxPicturePixels are refused (ImageError) before any pixel memory
//    is allocated.
//  - Greyscale, progressive, CMYK and Adobe's inverted CMYK, YCCK, and files with EXIF or
//    ICC segments decode to correct RGB; the segments themselves are not applied.
//  - A file that can only be partly decoded (truncated, corrupt entropy data) gives the
//    picture as far as it could be read, with DecodedPicture::damaged set.
//  - Encoding writes to the device as it goes; a device that fails to take the bytes
//    throws ImageError.
#include <QIODevice>
#include <QImage>
#include <functional>

#include "images/image_headers.h"
#include "images/picture.h"

// The pixels a decode gives.
enum class JpegPixels {
  Rgb,         // QImage::Format_RGB888
  Bgr,         // QImage::Format_BGR888, whose rows are those of a 24-bit BMP file
  Palette236,  // QImage::Format_Indexed8 with at most 236 colours, quantised by the library
};

// The width and height from the frame header; no pixel is decoded. Throws ImageError.
ImageSize ReadJpegSize(QIODevice& in);

DecodedPicture DecodeJpeg(QIODevice& in, JpegPixels pixels = JpegPixels::Rgb);

// Encodes any picture (transparency over white) at the program's settings. A device that
// fails to take the bytes throws WriteError.
void EncodeJpeg(const QImage& picture, QIODevice& out);

// Row by row, for conversions that never hold the whole picture.

// Receives a decoded picture one row at a time, top row first.
class JpegRowSink {
 public:
  virtual ~JpegRowSink() = default;
  // Before any row: the size, and the colours of a Palette236 decode (empty otherwise, and
  // for CMYK pictures, whose rows then come as RGB for the caller to quantise).
  virtual void Start(int width, int height, const QList<QRgb>& colours) = 0;
  // Where row y goes: width pixels of 3 bytes, or 1 with colours.
  virtual uchar* Row(int y) = 0;
  virtual void RowDone(int y) { (void)y; }
};

struct JpegDamage {
  bool damaged = false;
  QString damage;
};

// Throws what DecodeJpeg throws, and whatever the sink throws.
JpegDamage DecodeJpegRows(QIODevice& in, JpegPixels pixels, JpegRowSink& sink);

// Rows to encode: row(y) gives row y, top row first, valid until the next call.
struct JpegRows {
  enum Order { Rgb, Bgr, Rgb32 };
  int width = 0;
  int height = 0;
  Order order = Rgb;
  std::function<const uchar*(int y)> row;
};

void EncodeJpegRows(const JpegRows& rows, QIODevice& out);
