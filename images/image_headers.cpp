/*
 * Reads the pixel width and height of GIF, PNG, JPEG, BMP, icon and metafile files from their
 * headers without decoding the pictures. Each format has a device reader and a path reader that
 * opens the file, and SizeReaderForExtension maps a lower-case extension to a path reader. An
 * unusable size comes back as an empty ImageSize, while every path reader but GIF's throws
 * ImageError when the file cannot be opened, and some formats also throw for a header that is not
 * theirs.
 */
#include "images/image_headers.h"

#include <QFile>
#include <QHash>
#include <QtEndian>
#include <cmath>
#include <limits>

#include "images/bmp_codec.h"
#include "images/jpeg_codec.h"
#include "images/picture.h"

namespace {

constexpr uint32_t kLargest = std::numeric_limits<int32_t>::max();

// Zero, negative, or above the largest int32 value gives an empty size, so 0 x 10 is refused as
// well.
ImageSize Checked(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return {};
  return {uint32_t(width), uint32_t(height)};
}

// Exactly `count` bytes at `offset`, or an empty array.
QByteArray ReadExactly(QIODevice& in, qint64 offset, qint64 count) {
  // A sequential device has no known size, so only the length actually read is checked there.
  if (offset < 0 || (!in.isSequential() && offset + count > in.size()) || !in.seek(offset))
    return {};
  QByteArray bytes = in.read(count);
  return bytes.size() == count ? bytes : QByteArray();
}

// Moves `count` bytes on; false where the data ends first.
bool Skip(QIODevice& in, qint64 count) {
  // A file's target is checked against its size first; a sequential device reports how far skip
  // got.
  if (in.isSequential()) return in.skip(count) == count;
  const qint64 target = in.pos() + count;
  return target <= in.size() && in.seek(target);
}

// Walks the blocks after the header and colour table to the first image descriptor.
ImageSize FirstGifImage(QIODevice& in) {
  char byte = 0;
  while (in.getChar(&byte)) {
    switch (uchar(byte)) {
      case 0x2C: {  // image descriptor: left, top, width, height, flags
        const QByteArray d = in.read(9);
        if (d.size() < 9) return {};
        // Width and height follow the two-byte left and top, at offsets 4 and 6.
        return Checked(qFromLittleEndian<uint16_t>(d.constData() + 4),
                       qFromLittleEndian<uint16_t>(d.constData() + 6));
      }
      case 0x21: {  // extension: a label, then sub-blocks up to an empty one
        if (!in.getChar(&byte)) return {};
        // Each sub-block is a length byte and that many bytes; a zero length ends the extension,
        // and data ending first gives an empty size.
        while (in.getChar(&byte) && byte != 0)
          if (!Skip(in, uchar(byte))) return {};
        if (byte != 0) return {};
        break;
      }
      case 0x00:  // a stray block terminator, as some writers leave
        break;
      default:  // the trailer, or not a GIF block
        return {};
    }
  }
  return {};
}

QByteArray Header(QIODevice& in, int count) { return ReadExactly(in, 0, count); }

template <typename Reader>
ImageSize OpenAndRead(const QString& path, Reader reader) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw ImageError(QStringLiteral("The file cannot be opened: %1.").arg(file.errorString()));
  return reader(file);
}

// A length in hundredths of a millimetre, or in metafile units of `perInch` a inch, as
// pixels at 96 pixels per inch, rounded.
int64_t PixelsAt96(int64_t length, int64_t perInch) {
  // 2540 hundredths of a millimetre is one inch, giving 96; with 1440 units per inch, 2880 units
  // give 192. The sign is dropped, so a reversed frame measures the same.
  return std::llround(double(std::llabs(length)) * 96.0 / double(perInch));
}

}  // namespace

std::optional<uint16_t> ReadBigEndianWord(QIODevice& in) {
  char bytes[2];
  if (in.read(bytes, 2) != 2) return std::nullopt;
  return qFromBigEndian<uint16_t>(bytes);
}

ImageSize GetGIFSize(QIODevice& in) {
  const QByteArray h = Header(in, 13);
  if (h.isEmpty() || !h.startsWith("GIF")) return {};
  // Flag 0x80 marks a global colour table of 3 * 2^(n + 1) bytes for low bits n: n = 7 skips 768
  // bytes, from offset 13 where Header left the device.
  const uchar flags = uchar(h[10]);
  if (flags & 0x80 && !Skip(in, 3 * (qint64(2) << (flags & 7)))) return {};
  return FirstGifImage(in);
}

ImageSize GetPNGSize(QIODevice& in) {
  static const char kSignature[] = "\x89PNG\r\n\x1A\n";
  const QByteArray h = Header(in, 24);
  // IHDR must be the first chunk, so width and height sit at offsets 16 and 20 as 32-bit
  // big-endian values, read here as two words each.
  if (h.isEmpty() || !h.startsWith(kSignature) || h.mid(12, 4) != "IHDR") return {};
  if (!in.seek(16)) return {};
  const auto w1 = ReadBigEndianWord(in), w0 = ReadBigEndianWord(in);
  const auto h1 = ReadBigEndianWord(in), h0 = ReadBigEndianWord(in);
  if (!w1 || !w0 || !h1 || !h0) return {};
  return Checked(int64_t(*w1) << 16 | *w0, int64_t(*h1) << 16 | *h0);
}

ImageSize GetJPEGSize(QIODevice& in) {
  const ImageSize size = ReadJpegSize(in);
  return Checked(size.width, size.height);
}

ImageSize GetBMPSize(QIODevice& in) {
  const BmpHeader h = ReadBmpHeader(in);
  return Checked(h.width, h.height);
}

ImageSize GetICOSize(QIODevice& in) {
  const QByteArray h = Header(in, 6 + 16);
  const char* p = h.constData();
  if (h.isEmpty() || qFromLittleEndian<uint16_t>(p) != 0 ||
      (qFromLittleEndian<uint16_t>(p + 2) != 1 && qFromLittleEndian<uint16_t>(p + 2) != 2) ||
      qFromLittleEndian<uint16_t>(p + 4) == 0)
    throw ImageError(QStringLiteral("This is not an icon file."));
  // Only the first directory entry is read; a stored 0 means 256, so icon sizes range from 1 to
  // 256.
  const int width = uchar(p[6]), height = uchar(p[7]);
  return {uint32_t(width ? width : 256), uint32_t(height ? height : 256)};
}

ImageSize GetEMFSize(QIODevice& in) {
  const QByteArray h = Header(in, 44);
  const char* p = h.constData();
  // Both the record type at the start and the signature at offset 40 must match.
  if (h.isEmpty() || qFromLittleEndian<uint32_t>(p) != 1 ||
      qFromLittleEndian<uint32_t>(p + 40) != 0x464D4520)
    throw ImageError(QStringLiteral("This is not an enhanced metafile."));
  // The frame, in hundredths of a millimetre: left, top, right, bottom.
  const int64_t left = qFromLittleEndian<int32_t>(p + 24), top = qFromLittleEndian<int32_t>(p + 28);
  const int64_t right = qFromLittleEndian<int32_t>(p + 32),
                bottom = qFromLittleEndian<int32_t>(p + 36);
  return Checked(PixelsAt96(right - left, 2540), PixelsAt96(bottom - top, 2540));
}

ImageSize GetWMFSize(QIODevice& in) {
  const QByteArray h = Header(in, 22);
  const char* p = h.constData();
  if (h.isEmpty() || qFromLittleEndian<uint32_t>(p) != 0x9AC6CDD7)
    throw ImageError(QStringLiteral("This is not a placeable metafile, so its size is not known."));
  // The placeable header's bounding box is four signed 16-bit values from offset 6.
  const int64_t left = qFromLittleEndian<int16_t>(p + 6), top = qFromLittleEndian<int16_t>(p + 8);
  const int64_t right = qFromLittleEndian<int16_t>(p + 10),
                bottom = qFromLittleEndian<int16_t>(p + 12);
  const int64_t perInch = qFromLittleEndian<uint16_t>(p + 14);
  // Zero units per inch would divide by zero in PixelsAt96, so it gives an empty size.
  if (perInch == 0) return {};
  return Checked(PixelsAt96(right - left, perInch), PixelsAt96(bottom - top, perInch));
}

ImageSize GetGIFSize(const QString& path) {
  QFile file(path);
  // Unlike the other path readers, an empty path or an unopenable file gives an empty size instead
  // of throwing.
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  return GetGIFSize(file);
}

ImageSize GetPNGSize(const QString& path) {
  return OpenAndRead(path, [](QIODevice& in) { return GetPNGSize(in); });
}
ImageSize GetJPEGSize(const QString& path) {
  return OpenAndRead(path, [](QIODevice& in) { return GetJPEGSize(in); });
}
ImageSize GetBMPSize(const QString& path) {
  return OpenAndRead(path, [](QIODevice& in) { return GetBMPSize(in); });
}
ImageSize GetICOSize(const QString& path) {
  return OpenAndRead(path, [](QIODevice& in) { return GetICOSize(in); });
}
ImageSize GetEMFSize(const QString& path) {
  return OpenAndRead(path, [](QIODevice& in) { return GetEMFSize(in); });
}
ImageSize GetWMFSize(const QString& path) {
  return OpenAndRead(path, [](QIODevice& in) { return GetWMFSize(in); });
}

SizeReader SizeReaderForExtension(const QString& extension) {
  static const QHash<QString, SizeReader> readers = {
      {QStringLiteral("jpg"), &GetJPEGSize}, {QStringLiteral("jpeg"), &GetJPEGSize},
      {QStringLiteral("gif"), &GetGIFSize},  {QStringLiteral("png"), &GetPNGSize},
      {QStringLiteral("bmp"), &GetBMPSize},  {QStringLiteral("ico"), &GetICOSize},
      {QStringLiteral("emf"), &GetEMFSize},  {QStringLiteral("wmf"), &GetWMFSize},
  };
  // Keys are lower-case without a dot, so "JPG" or ".jpg" find nothing and give nullptr.
  return readers.value(extension, nullptr);
}
