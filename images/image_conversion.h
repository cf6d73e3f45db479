#pragma once
// The converter's two conversions, file to file, at full size with the program's JPEG
// settings. Reading a picture file is shared with the chopper.
//
// Promises to callers:
//  - An input that cannot be opened or decoded throws ImageError with the reason; nothing
//    is written then.
//  - The output is written by the one image writer (whole or not at all; its format follows
//    its name); a failed write comes back in `written` with the reason.
//  - A damaged input (a JPEG the library could only partly decode, run-length BMP data
//    that ends early) is still converted as far as it could be read, and `damaged` says so.
#include <QString>

#include "images/image_writer.h"
#include "images/jpeg_codec.h"
#include "images/picture.h"

// Opens and decodes a whole BMP or JPEG file. Throws ImageError.
DecodedPicture ReadBmpFile(const QString& path);
DecodedPicture ReadJpegFile(const QString& path, JpegPixels pixels = JpegPixels::Rgb);

struct Conversion {
  WriteResult written;
  bool damaged = false;
  QString damage;
};

Conversion ConvertBmpToJpeg(const QString& bmpPath, const QString& jpegPath);
// A palette of at most 236 colours replaces 24-bit colour when the screen shows 8 bits a
// pixel or fewer.
Conversion ConvertJpegToBmp(const QString& jpegPath, const QString& bmpPath,
                            bool palette236 = false);
