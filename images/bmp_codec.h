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

void WriteBmp(const QImage& picture, QIODevice& out);
