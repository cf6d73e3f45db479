/*
 * Reads and writes BMP files. ReadBmpHeader checks the file and info headers and fills a
 * BmpHeader; ReadLayout adds colour masks, palette and pixel offset. BmpRowReader keeps that
 * layout and one row buffer, reading uncompressed rows on demand and turning each into BGR with
 * ConvertRow, while RLE4 and RLE8 pictures are decoded in one pass by DecodeRunLengths. DecodeBmp
 * drives the reader into a BGR888 picture. BmpRowWriter writes a bottom-up file with a 40-byte
 * header at 24 bits, or at 8 bits with a colour table, and WriteBmp feeds it rows converted to
 * BGR.
 */
#include "images/bmp_codec.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Values of the info header's compression field.
enum Compression : uint32_t {
  kRgb = 0,
  kRle8 = 1,
  kRle4 = 2,
  kBitFields = 3,
  kJpeg = 4,
  kPng = 5,
  kAlphaBitFields = 6,
};

constexpr int kFileHeaderSize = 14;

// Every read failure leaves as an ImageError carrying the given reason.
[[noreturn]] void Fail(const char* reason) { throw ImageError(QString::fromUtf8(reason)); }

uint16_t Le16(const char* p) { return qFromLittleEndian<uint16_t>(p); }
uint32_t Le32(const char* p) { return qFromLittleEndian<uint32_t>(p); }

// Up to `count` bytes at `offset`; fewer where the data ends.
QByteArray ReadAt(QIODevice& in, qint64 offset, qint64 count) {
  // A negative offset, one past the end or a failed seek yields an empty array, which callers
  // detect by its size.
  if (offset < 0 || offset > in.size() || !in.seek(offset)) return {};
  return in.read(std::min(count, in.size() - offset));
}

// Header sizes 16 to 39 and 64 are taken as OS/2 headers, whose compressions 3 and 4 ReadBmpHeader
// refuses.
bool IsOs2Header(int size) { return size == 64 || (size >= 16 && size < 40); }

// One colour channel of a bit-field pixel, scaled to 0..255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
  std::array<uchar, 256> scale{};  // for channels of fewer than 8 bits

  // shift is the position of the mask's lowest set bit and bits the width of what remains: 0x03E0
  // gives shift 5 and bits 5.
  explicit Channel(uint32_t m = 0) : mask(m) {
    if (!mask) return;
    shift = std::countr_zero(mask);
    bits = 32 - std::countl_zero(mask >> shift);
    // Channels under 8 bits map through a rounding table onto 0..255: with 5 bits top is 31, so 31
    // gives 255 and 16 gives (4080 + 15) / 31 = 132.
    if (bits < 8) {
      const uint32_t top = (1u << bits) - 1;
      for (uint32_t v = 0; v <= top; ++v) scale[v] = uchar((v * 255 + top / 2) / top);
    }
  }
  uchar operator()(uint32_t pixel) const {
    if (!mask) return 0;
    const uint32_t v = (pixel & mask) >> shift;
    // Channels of 8 or more bits keep their top 8 bits: a 10-bit value of 1023 shifted right by 2
    // gives 255.
    return bits < 8 ? scale[v] : uchar(v >> (bits - 8));
  }
};

// Everything needed to turn stored rows into pixels, worked out once by ReadLayout and kept by the
// row reader.
struct Layout {
  BmpHeader header;
  qint64 pixelOffset = 0;
  std::array<std::array<uchar, 3>, 256> palette{};  // blue, green, red; black past the table
  uint32_t masks[3] = {0, 0, 0};                    // red, green, blue
};

Layout ReadLayout(QIODevice& in) {
  Layout layout;
  BmpHeader& h = layout.header = ReadBmpHeader(in);
  const QByteArray fileHeader = ReadAt(in, 0, kFileHeaderSize);
  // 16 bytes beyond the header are asked for, so masks following a 40-byte header land in the same
  // buffer; fewer arrive where the file ends.
  const QByteArray info = ReadAt(in, kFileHeaderSize, h.headerSize + 16);
  qint64 tableStart = kFileHeaderSize + h.headerSize;

  if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
    // Headers of 52 bytes or more hold the red, green and blue masks at offset 40 inside
    // themselves, so the colour table start does not move.
    if (h.headerSize >= 52) {
      for (int i = 0; i < 3; ++i) layout.masks[i] = Le32(info.constData() + 40 + 4 * i);
    } else {
      // The masks follow a 40-byte header.
      const int count = h.compression == kAlphaBitFields ? 4 : 3;
      if (info.size() < h.headerSize + 12) Fail("The file ends inside its colour masks.");
      for (int i = 0; i < 3; ++i) layout.masks[i] = Le32(info.constData() + h.headerSize + 4 * i);
      // Masks stored after the header push the table back: 12 bytes for three masks, 16 when an
      // alpha mask follows.
      tableStart += 4 * count;
    }
  } else if (h.bitsPerPixel == 16) {
    layout.masks[0] = 0x7C00, layout.masks[1] = 0x03E0, layout.masks[2] = 0x001F;
  } else if (h.bitsPerPixel == 32) {
    layout.masks[0] = 0xFF0000, layout.masks[1] = 0xFF00, layout.masks[2] = 0xFF;
  }

  // OS/2 core tables use 3-byte entries, other headers 4-byte entries whose fourth byte is not
  // read.
  const int entrySize = h.core ? 3 : 4;
  int entries = 0;
  if (h.bitsPerPixel <= 8) {
    // The colours-used field at offset 32 exists only in headers of 36 bytes or more; 0 means all
    // 2^bits entries, and larger counts are capped, so 8 bits with 300 used reads 256.
    const uint32_t used = h.headerSize >= 36 ? Le32(info.constData() + 32) : 0;
    entries = int(used == 0 ? 1u << h.bitsPerPixel : std::min(used, 1u << h.bitsPerPixel));
    const QByteArray table = ReadAt(in, tableStart, qint64(entries) * entrySize);
    // Entries past the table stay black, since palette starts zeroed, so pixel indices beyond it
    // come out black.
    if (table.size() < entries * entrySize) Fail("The file ends inside its colour table.");
    for (int i = 0; i < entries; ++i)
      std::memcpy(layout.palette[i].data(), table.constData() + i * entrySize, 3);
  }

  // Writers disagree on the pixel offset less often than they get it wrong: trust it only
  // where it points past the headers and into the file.
  const uint32_t offBits = Le32(fileHeader.constData() + 10);
  // An offset inside the headers or past the end of the file is replaced by the position just
  // after the colour table.
  layout.pixelOffset = offBits >= tableStart && offBits < in.size()
                           ? qint64(offBits)
                           : tableStart + qint64(entries) * entrySize;
  return layout;
}

// Converts one stored row into width BGR triples at out; channels holds red, green and blue built
// from layout.masks.
void ConvertRow(const Layout& layout, const Channel* channels, const uchar* row, uchar* out,
                int width) {
  const auto& palette = layout.palette;
  switch (layout.header.bitsPerPixel) {
    case 1:
      for (int x = 0; x < width; ++x, out += 3)
        std::memcpy(out, palette[(row[x >> 3] >> (7 - (x & 7))) & 1].data(), 3);
      break;
    case 4:
      for (int x = 0; x < width; ++x, out += 3)
        std::memcpy(out, palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15].data(), 3);
      break;
    case 8:
      for (int x = 0; x < width; ++x, out += 3) std::memcpy(out, palette[row[x]].data(), 3);
      break;
    case 16:
      for (int x = 0; x < width; ++x, out += 3) {
        const uint32_t p = Le16(reinterpret_cast<const char*>(row) + 2 * x);
        // The output is BGR, so the blue channel, channels[2], goes first.
        out[0] = channels[2](p), out[1] = channels[1](p), out[2] = channels[0](p);
      }
      break;
    // 24-bit rows are already stored as BGR and are copied whole.
    case 24: std::memcpy(out, row, size_t(width) * 3); break;
    case 32:
      // With the standard masks each 4-byte pixel starts with blue, green and red, so those three
      // are copied and the fourth byte is skipped.
      if (layout.masks[0] == 0xFF0000 && layout.masks[1] == 0xFF00 && layout.masks[2] == 0xFF) {
        for (int x = 0; x < width; ++x, out += 3, row += 4) std::memcpy(out, row, 3);
      } else {
        for (int x = 0; x < width; ++x, out += 3) {
          const uint32_t p = Le32(reinterpret_cast<const char*>(row) + 4 * x);
          out[0] = channels[2](p), out[1] = channels[1](p), out[2] = channels[0](p);
        }
      }
      break;
  }
}

// Stored rows are padded to a multiple of 4 bytes: width 5 at 24 bits has 15 used bytes and 16
// stored.
qint64 RowBytes(const BmpHeader& h) { return (qint64(h.width) * h.bitsPerPixel + 31) / 32 * 4; }
qint64 UsedRowBytes(const BmpHeader& h) { return (qint64(h.width) * h.bitsPerPixel + 7) / 8; }

// Decodes RLE8 or RLE4 data, from the pixel offset to the end of the file, into image in one pass;
// rows count from the bottom unless the picture is top-down.
DecodedPicture DecodeRunLengths(QIODevice& in, const Layout& layout, QImage& image) {
  const BmpHeader& h = layout.header;
  const int width = h.width, height = h.height;
  const bool four = h.compression == kRle4;
  const QByteArray bytes = ReadAt(in, layout.pixelOffset, in.size() - layout.pixelOffset);
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  const qint64 size = bytes.size();
  image.fill(0);  // pixels skipped by a delta stay black

  qint64 x = 0, row = 0, i = 0;
  bool ended = false;
  // Pixels past the right edge advance x but are not written, so an overlong run cannot spill into
  // the next row.
  auto put = [&](int index) {
    if (x < width)
      std::memcpy(image.scanLine(int(h.topDown ? row : height - 1 - row)) + 3 * x,
                  layout.palette[index].data(), 3);
    ++x;
  };
  while (i + 1 < size && row < height) {
    const int count = data[i], value = data[i + 1];
    i += 2;
    if (count > 0) {
      // An encoded run repeats value count times; in RLE4 its two nibbles alternate, high first,
      // so count 5 with 0x12 gives 1, 2, 1, 2, 1.
      for (int k = 0; k < count && x < width; ++k)
        put(four ? (k & 1 ? value & 15 : value >> 4) : value);
      x = std::min<qint64>(x, width);
    } else if (value == 0) {  // end of line
      x = 0, ++row;
    } else if (value == 1) {  // end of picture
      ended = true;
      break;
    } else if (value == 2) {  // delta
      // A delta whose two offset bytes are missing ends the decoding.
      if (i + 1 >= size) break;
      // A delta moves right by its first byte and on through the rows by its second, with x held
      // at the edge.
      x = std::min<qint64>(x + data[i], width), row += data[i + 1];
      i += 2;
    } else {  // a run of literal pixels, padded to a whole word
      // A literal run takes value pixels from the data, one per byte in RLE8 and two per byte in
      // RLE4, and i skips them rounded up to an even count: 5 RLE4 pixels are 3 bytes, so 4 are
      // skipped.
      const qint64 stored = four ? (value + 1) / 2 : value;
      for (int k = 0; k < value && i + (four ? k / 2 : k) < size; ++k)
        put(four ? (k & 1 ? data[i + k / 2] & 15 : data[i + k / 2] >> 4) : data[i + k]);
      x = std::min<qint64>(x, width);
      i += stored + (stored & 1);
    }
  }
  DecodedPicture result{image, false, {}};
  // The data counts as complete after an end-of-picture code, after all rows, or with the last row
  // filled to its edge; otherwise the picture is returned marked damaged instead of failing.
  if (!ended && row < height && !(row == height - 1 && x == width)) {
    result.damaged = true;
    result.damage =
        QStringLiteral("Part of the picture is missing: its compressed data ends early.");
  }
  return result;
}

}  // namespace

// Kept behind d_ between calls: the device, the layout, the three channels and one stored-row
// buffer.
struct BmpRowReader::State {
  QIODevice& in;
  Layout layout;
  std::array<Channel, 3> channels;
  std::vector<uchar> row;
};

BmpRowReader::BmpRowReader(QIODevice& in) {
  Layout layout = ReadLayout(in);
  const BmpHeader& h = layout.header;
  CheckPictureSize(h.width, h.height);
  // Uncompressed pixels must all be in the file (some writers leave out the padding of the
  // last row). Checked before any picture is allocated, so a lying header costs nothing.
  if (!RunLengths(h) &&
      in.size() - layout.pixelOffset < RowBytes(h) * (h.height - 1) + UsedRowBytes(h))
    Fail("The file is truncated: it ends before the last row of its picture.");
  const std::array<Channel, 3> channels{Channel(layout.masks[0]), Channel(layout.masks[1]),
                                        Channel(layout.masks[2])};
  // The buffer holds one padded stored row and is reused by every ReadRow.
  d_.reset(new State{in, layout, channels, std::vector<uchar>(static_cast<size_t>(RowBytes(h)))});
}

BmpRowReader::~BmpRowReader() = default;

const BmpHeader& BmpRowReader::Header() const { return d_->layout.header; }

bool BmpRowReader::RunLengths(const BmpHeader& h) {
  return h.compression == kRle8 || h.compression == kRle4;
}

void BmpRowReader::ReadRow(int y, uchar* bgr) {
  const BmpHeader& h = d_->layout.header;
  // Without top-down order, picture row y of a 10-row file is stored row 9 - y.
  const qint64 stored = h.topDown ? y : h.height - 1 - y;
  const qint64 offset = d_->layout.pixelOffset + stored * RowBytes(h);
  // The seek is skipped when the device is already in place, as when rows are read in stored
  // order; a read shorter than the used bytes fails, but missing padding is accepted.
  if ((d_->in.pos() != offset && !d_->in.seek(offset)) ||
      d_->in.read(reinterpret_cast<char*>(d_->row.data()), RowBytes(h)) < UsedRowBytes(h))
    Fail("The file is truncated: it ends before the last row of its picture.");
  ConvertRow(d_->layout, d_->channels.data(), d_->row.data(), bgr, h.width);
}

DecodedPicture BmpRowReader::DecodeRunLengths(QImage& image) {
  return ::DecodeRunLengths(d_->in, d_->layout, image);
}

BmpHeader ReadBmpHeader(QIODevice& in) {
  // The 14-byte file header plus the 4-byte size of the info header that follows it.
  const QByteArray head = ReadAt(in, 0, kFileHeaderSize + 4);
  if (head.size() < kFileHeaderSize + 4 || head[0] != 'B' || head[1] != 'M')
    Fail("This is not a BMP file.");
  BmpHeader h;
  const uint32_t headerSize = Le32(head.constData() + kFileHeaderSize);
  // Any size other than 12, the OS/2 core header, must lie between 16 and 4096.
  if (headerSize != 12 && (headerSize < 16 || headerSize > 4096))
    Fail("This BMP file has a picture header of an unknown kind.");
  h.headerSize = int(headerSize);
  h.core = headerSize == 12;
  const QByteArray info = ReadAt(in, kFileHeaderSize, headerSize);
  if (info.size() < int(headerSize)) Fail("The file is truncated: it ends inside its headers.");
  const char* p = info.constData();
  int64_t height = 0;
  // Core headers hold 16-bit width and height; the others hold signed 32-bit values, where a
  // negative height marks a top-down picture.
  if (h.core) {
    h.width = Le16(p + 4);
    height = Le16(p + 6);
    h.bitsPerPixel = Le16(p + 10);
  } else {
    h.width = int32_t(Le32(p + 4));
    height = int32_t(Le32(p + 8));
    h.bitsPerPixel = Le16(p + 14);
    // Headers shorter than 20 bytes have no compression field and count as uncompressed.
    h.compression = headerSize >= 20 ? Le32(p + 16) : kRgb;
  }
  h.topDown = height < 0;
  // The minimum int32 height is refused because its negation does not fit in int32.
  if (h.width <= 0 || height == 0 || height == std::numeric_limits<int32_t>::min())
    Fail("This BMP file gives its picture no width or no height.");
  h.height = int32_t(h.topDown ? -height : height);

  // Refused here, before the checks below read compressions 3 and 4 as bit fields and JPEG.
  if (IsOs2Header(h.headerSize) && (h.compression == 3 || h.compression == 4))
    Fail("OS/2 BMP files compressed with Huffman or RLE24 coding are not supported.");
  if (h.compression == kJpeg || h.compression == kPng)
    Fail("BMP files that hold a JPEG or PNG picture are not supported.");
  const int bits = h.bitsPerPixel;
  // Allowed pairs: core headers with 1, 4, 8 or 24 bits; uncompressed with the six listed depths;
  // RLE8 only at 8 bits, RLE4 only at 4, bit fields at 16 or 32; any other compression is unknown.
  const bool valid = h.core                  ? (bits == 1 || bits == 4 || bits == 8 || bits == 24)
                     : h.compression == kRgb ? (bits == 1 || bits == 4 || bits == 8 || bits == 16 ||
                                                bits == 24 || bits == 32)
                     : h.compression == kRle8 ? bits == 8
                     : h.compression == kRle4 ? bits == 4
                     : (h.compression == kBitFields || h.compression == kAlphaBitFields)
                         ? (bits == 16 || bits == 32)
                         : false;
  if (!valid)
    throw ImageError(QStringLiteral("This BMP file uses an unknown pixel format (%1 bits, "
                                    "compression %2).")
                         .arg(bits)
                         .arg(h.compression));
  return h;
}

DecodedPicture DecodeBmp(QIODevice& in) {
  BmpRowReader rows(in);
  const BmpHeader& h = rows.Header();
  QImage image = AllocatePicture(h.width, h.height, QImage::Format_BGR888);
  // Run-length pictures are decoded whole and may come back marked damaged; uncompressed ones fill
  // every row or throw.
  if (BmpRowReader::RunLengths(h)) return rows.DecodeRunLengths(image);
  // In the order the rows are stored, so the file is read straight through.
  for (int i = 0; i < h.height; ++i) {
    // For a bottom-up file i = 0 is picture row height - 1, so the file offset only grows.
    const int y = h.topDown ? i : h.height - 1 - i;
    rows.ReadRow(y, image.scanLine(y));
  }
  return {image, false, {}};
}

BmpRowWriter::BmpRowWriter(QIODevice& out, int width, int height, const QList<QRgb>& colours)
    : out_(out), width_(width), height_(height), bits_(colours.isEmpty() ? 24 : 8) {
  if (width <= 0 || height <= 0) throw ImageError(QStringLiteral("The picture is empty."));
  if (colours.size() > 256)
    throw ImageError(QStringLiteral("A BMP colour table holds at most 256 colours."));
  rowBytes_ = (qint64(width) * bits_ + 31) / 32 * 4;
  const qint64 tableBytes = 4 * qint64(colours.size());
  // Pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per colour:
  // 256 colours give 14 + 40 + 1024 = 1078.
  offBits_ = kFileHeaderSize + 40 + tableBytes;
  const qint64 fileSize = offBits_ + rowBytes_ * height;
  // The file size field has 32 bits, so larger files are refused before anything is written.
  if (fileSize > std::numeric_limits<uint32_t>::max())
    throw ImageError(QStringLiteral("The picture is too large for a BMP file."));

  // head starts zeroed, so every field not set below, compression included, is written as 0, as is
  // each table entry's fourth byte.
  QByteArray head(int(offBits_), '\0');
  char* p = head.data();
  p[0] = 'B', p[1] = 'M';
  qToLittleEndian<uint32_t>(uint32_t(fileSize), p + 2);
  qToLittleEndian<uint32_t>(uint32_t(offBits_), p + 10);
  qToLittleEndian<uint32_t>(40, p + 14);
  qToLittleEndian<int32_t>(width, p + 18);
  qToLittleEndian<int32_t>(height, p + 22);  // positive: bottom-up
  qToLittleEndian<uint16_t>(1, p + 26);
  qToLittleEndian<uint16_t>(uint16_t(bits_), p + 28);
  qToLittleEndian<uint32_t>(uint32_t(rowBytes_ * height), p + 34);
  qToLittleEndian<uint32_t>(3780, p + 38);  // 96 pixels per inch
  qToLittleEndian<uint32_t>(3780, p + 42);
  qToLittleEndian<uint32_t>(uint32_t(colours.size()), p + 46);
  for (int i = 0; i < colours.size(); ++i) {
    // Table entries start at byte 54, just after the two headers, in blue, green, red order.
    uchar* entry = reinterpret_cast<uchar*>(p) + 54 + 4 * i;
    entry[0] = uchar(qBlue(colours[i])), entry[1] = uchar(qGreen(colours[i])),
    entry[2] = uchar(qRed(colours[i]));
  }
  Put(head.constData(), head.size());
  row_.assign(static_cast<size_t>(rowBytes_), 0);
}

void BmpRowWriter::Put(const char* data, qint64 count) {
  // A short write throws WriteError with the device's error text.
  if (out_.write(data, count) != count)
    throw WriteError(QStringLiteral("The file could not be written: %1.").arg(out_.errorString()));
}

// Writes count padded rows already in stored layout, starting at picture row bottom; in the
// bottom-up file each following row is one picture row higher.
void BmpRowWriter::WriteRows(int bottom, int count, const uchar* rows) {
  const qint64 offset = offBits_ + qint64(height_ - 1 - bottom) * rowBytes_;
  if (out_.pos() != offset && !out_.seek(offset))
    throw WriteError(QStringLiteral("The file could not be written: %1.").arg(out_.errorString()));
  Put(reinterpret_cast<const char*>(rows), rowBytes_ * count);
}

void BmpRowWriter::WriteRow(int y, const uchar* pixels) {
  const qint64 offset = offBits_ + qint64(height_ - 1 - y) * rowBytes_;
  if (out_.pos() != offset && !out_.seek(offset))
    throw WriteError(QStringLiteral("The file could not be written: %1.").arg(out_.errorString()));
  const size_t bytes = size_t(width_) * (bits_ / 8);
  // When the pixel bytes already fill a multiple of 4, the caller's row is written directly;
  // otherwise it is copied into row_, so width 5 at 24 bits writes 15 bytes and one zero.
  if (qint64(bytes) == rowBytes_) {  // no padding: the row as it is
    Put(reinterpret_cast<const char*>(pixels), rowBytes_);
    return;
  }
  std::memcpy(row_.data(), pixels, bytes);  // the padding stays 0
  Put(reinterpret_cast<const char*>(row_.data()), rowBytes_);
}

void WriteBmp(const QImage& picture, QIODevice& out) {
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
    throw ImageError(QStringLiteral("The picture is empty."));
  // Only 8-bit indexed pictures with 1 to 256 table colours keep their indices; all others go
  // through OpaqueRgb and are written at 24 bits.
  const bool indexed = picture.format() == QImage::Format_Indexed8 && picture.colorCount() > 0 &&
                       picture.colorCount() <= 256;
  const QImage source = indexed ? picture : OpaqueRgb(picture);
  const int width = source.width();
  BmpRowWriter writer(out, width, source.height(), indexed ? source.colorTable() : QList<QRgb>());
  // No buffer is needed when rows can be written as they are: indexed bytes, or BGR888, which
  // matches the file's order.
  std::vector<uchar> bgr(indexed || source.format() == QImage::Format_BGR888 ? 0
                                                                             : size_t(width) * 3);
  // Bottom row first, so the file is written straight through.
  for (int y = source.height() - 1; y >= 0; --y) {
    const uchar* line = source.constScanLine(y);
    uchar* o = bgr.data();
    // RGB888 bytes are reversed to BGR and RGB32 pixels are split from their QRgb values; the
    // converted row then replaces line.
    if (source.format() == QImage::Format_RGB888) {
      for (int x = 0; x < width; ++x, o += 3, line += 3)
        o[0] = line[2], o[1] = line[1], o[2] = line[0];
      line = bgr.data();
    } else if (source.format() == QImage::Format_RGB32) {
      const auto* px = reinterpret_cast<const QRgb*>(line);
      for (int x = 0; x < width; ++x, o += 3)
        o[0] = uchar(qBlue(px[x])), o[1] = uchar(qGreen(px[x])), o[2] = uchar(qRed(px[x]));
      line = bgr.data();
    }
    writer.WriteRow(y, line);
  }
}
