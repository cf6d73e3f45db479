#pragma once
// BMP reading and writing.
//
// Promises to callers (the converter, the chopper, the screen copy and the button savers):
//  - DecodeBmp reads every kind of BMP people meet: OS/2 core headers (12 bytes), the
//    Windows info header and its v2 to v5 extensions, OS/2 2.x headers, 1, 4, 8, 16, 24 and
//    32 bits per pixel, RLE8 and RLE4, bit fields (also alpha bit fields), bottom-up and
//    top-down. It gives an opaque Format_BGR888 picture (an alpha channel is dropped).
//  - Hostile input is safe: every offset and count is checked against the data's length;
//    a file that is not a BMP, is truncated, or uses a kind nobody writes (embedded JPEG or
//    PNG, OS/2 Huffman) throws ImageError with the reason. RLE data that ends before its
//    end mark gives the picture so far with DecodedPicture::damaged set.
//  - Dimensions beyond kMaxPicturePixels are refused before any pixel memory is allocated.
//  - WriteBmp writes a bottom-up BMP with a 40-byte info header: 24 bits per pixel, or
//    8 bits with the picture's colour table for a Format_Indexed8 picture. Transparency is
//    laid over white. A device that fails to take the bytes throws ImageError.
#include <QIODevice>
#include <QImage>
#include <memory>
#include <vector>

#include "images/image_headers.h"
#include "images/picture.h"

// What the headers of a BMP file say about its picture.
struct BmpHeader {
  int32_t width = 0;
  int32_t height = 0;  // rows; topDown when the file stores a negative height
  bool topDown = false;
  int headerSize = 0;
  int bitsPerPixel = 0;
  uint32_t compression = 0;
  bool core = false;  // OS/2 core header: 16-bit sizes, 3-byte colour table entries
};

// Reads and checks the file header and the picture header. Throws ImageError.
BmpHeader ReadBmpHeader(QIODevice& in);

DecodedPicture DecodeBmp(QIODevice& in);

// Writes a picture; a device that fails to take the bytes throws WriteError.
void WriteBmp(const QImage& picture, QIODevice& out);

// Row by row, for conversions that never hold the whole picture.

// The rows of a BMP file as 24-bit blue, green, red, read in any order.
class BmpRowReader {
 public:
  // Reads and checks the headers, colour table and length; throws ImageError.
  explicit BmpRowReader(QIODevice& in);
  ~BmpRowReader();
  const BmpHeader& Header() const;
  // Run-length pictures cannot be read a row alone: decode them whole.
  static bool RunLengths(const BmpHeader& header);
  // Row y, counted from the top, into width x 3 bytes. Not for run-length pictures.
  void ReadRow(int y, uchar* bgr);
  DecodedPicture DecodeRunLengths(QImage& image);

 private:
  struct State;
  std::unique_ptr<State> d_;
};

// Writes the headers at once, then rows in any order: 24-bit blue, green, red, or 8-bit
// colour indices when colours are given. The device must allow seeking unless the rows come
// bottom row first.
class BmpRowWriter {
 public:
  BmpRowWriter(QIODevice& out, int width, int height, const QList<QRgb>& colours = {});
  void WriteRow(int y, const uchar* pixels);
  // Bytes of a row in the file, padding included.
  qint64 RowBytes() const { return rowBytes_; }
  // `count` rows as the file holds them (padded, bottom row first), from row `bottom` up to
  // row bottom - count + 1: one write for many rows.
  void WriteRows(int bottom, int count, const uchar* rows);

 private:
  void Put(const char* data, qint64 count);
  QIODevice& out_;
  int width_, height_, bits_;
  qint64 rowBytes_ = 0, offBits_ = 0;
  std::vector<uchar> row_;
};
