#pragma once
// Readers of the natural width and height of image files, from their headers alone: no
// pixel is decoded, so the size of a photograph of any size costs a few hundred bytes read
// and no picture memory. Every reader treats the file as hostile: offsets and counts are
// checked against the file's length, a GIF is walked block by block, and sizes are true up
// to 2^31 - 1.
//
// Each reader comes in two forms: of an open device positioned at the file's start (used
// by the fuzz targets), and of a path. Two kinds of failure:
//  - "no size" (both values 0): the file is not of the kind or holds no usable size. The
//    GIF reader reports every failure this way, the PNG reader a wrong signature.
//  - ImageError with a reason: a file that cannot be opened (all but GIF), a JPEG that the
//    JPEG library cannot read, a BMP, ICO, EMF or WMF file that is not valid.
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <optional>

struct ImageSize {
  uint32_t width = 0;
  uint32_t height = 0;
  bool Found() const { return width != 0 && height != 0; }
  friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// Two bytes, first byte most significant; nothing at the end of the data.
std::optional<uint16_t> ReadBigEndianWord(QIODevice& in);

ImageSize GetGIFSize(QIODevice& in);
ImageSize GetPNGSize(QIODevice& in);
ImageSize GetJPEGSize(QIODevice& in);
ImageSize GetBMPSize(QIODevice& in);
ImageSize GetICOSize(QIODevice& in);
ImageSize GetEMFSize(QIODevice& in);
ImageSize GetWMFSize(QIODevice& in);

ImageSize GetGIFSize(const QString& path);
ImageSize GetPNGSize(const QString& path);
ImageSize GetJPEGSize(const QString& path);
ImageSize GetBMPSize(const QString& path);
ImageSize GetICOSize(const QString& path);
ImageSize GetEMFSize(const QString& path);
ImageSize GetWMFSize(const QString& path);

using SizeReader = ImageSize (*)(const QString& path);

// The reader for a lower-case extension without its dot ("jpg", "jpeg", "gif", "png",
// "bmp", "ico", "emf", "wmf"); nullptr for any other.
SizeReader SizeReaderForExtension(const QString& extension);
