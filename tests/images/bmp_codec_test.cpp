// BMP decoding of every kind of file people meet, and the BMP writer.
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>

#include "image_test_support.h"
#include "images/bmp_codec.h"
#include "tests/support/photo_picture.h"

namespace {

// Decodes from memory: OverBytes wraps the bytes in a device and hands it to DecodeBmp.
DecodedPicture DecodeBytes(const QByteArray& bytes) {
  return OverBytes(bytes, [](QIODevice& in) { return DecodeBmp(in); });
}

// Collects in an in-memory buffer whatever WriteBmp writes, so tests can check exact byte offsets.
QByteArray WrittenBytes(const QImage& picture) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  WriteBmp(picture, out);
  return out.data();
}

// Lists every .bmp in the test data's bmp folder; each fixture test walks the files in this order.
QStringList Fixtures() {
  return QDir(TestDataPath(QStringLiteral("bmp")))
      .entryList({QStringLiteral("*.bmp")}, QDir::Files);
}

// Each fixture lays out one kind of BMP by hand; its PNG holds the pixels it must give.
TEST(BmpDecode, EveryKindGivesItsPixels) {
  // The lower bound makes the test fail, rather than pass on an empty loop, when the fixtures are
  // not found.
  ASSERT_GE(Fixtures().size(), 15);
  for (const QString& name : Fixtures()) {
    SCOPED_TRACE(name.toStdString());
    const QString path = TestDataPath(QStringLiteral("bmp/") + name);
    const DecodedPicture decoded = DecodeBytes(FileBytes(path));
    EXPECT_FALSE(decoded.damaged);
    // Every kind of BMP is handed back as 24-bit pixels in blue, green, red order.
    EXPECT_EQ(decoded.image.format(), QImage::Format_BGR888);
    // The expected picture is the PNG of the same name, for example rle8.bmp pairs with rle8.png.
    const QImage expected(path.chopped(4) + QStringLiteral(".png"));
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(LargestDifference(decoded.image, expected), 0);
  }
}

TEST(BmpDecode, EveryTruncationIsRefusedOrMarkedDamaged) {
  for (const QString& name : Fixtures()) {
    const QByteArray whole = FileBytes(TestDataPath(QStringLiteral("bmp/") + name));
    // Tries every prefix from zero bytes to one byte short of the whole file; each must either
    // throw ImageError with a message or give the full 7 by 5 picture.
    for (qsizetype n = 0; n < whole.size(); ++n) {
      try {
        const DecodedPicture d = DecodeBytes(whole.left(n));
        // Only run-length data may end early, and then the picture says so; other files
        // may lack no more than the padding of their last row.
        const bool rle = name.startsWith(QLatin1String("rle"));
        // Rows are padded to four bytes, so an uncompressed file can lack at most three padding
        // bytes and still decode.
        EXPECT_TRUE(rle || n >= whole.size() - 3) << name.toStdString() << " " << n;
        EXPECT_TRUE(!rle || d.damaged || n >= whole.size() - 2) << name.toStdString() << " " << n;
        EXPECT_EQ(d.image.size(), QSize(7, 5));
      } catch (const ImageError& e) {
        EXPECT_FALSE(e.Message().isEmpty());
      }
    }
  }
}

TEST(BmpDecode, ATruncatedPictureSaysSo) {
  const QByteArray bytes = FileBytes(TestDataPath(QStringLiteral("bmp/info_24bit.bmp")));
  try {
    DecodeBytes(bytes.chopped(30));
    FAIL() << "no error";
  } catch (const ImageError& e) {
    EXPECT_TRUE(e.Message().contains(QLatin1String("truncated"))) << e.what();
  }
}

// Builds a 14-byte file header and a 40-byte info header: pixel data at offset 54, one plane, the
// given bit count and compression, and the last 20 info header bytes zero; no pixel data follows.
QByteArray Header(int32_t width, int32_t height, uint16_t bits, uint32_t compression) {
  QByteArray b("BM");
  Le32(b, 0), Le32(b, 0), Le32(b, 54);
  Le32(b, 40), Le32(b, uint32_t(width)), Le32(b, uint32_t(height));
  Le16(b, 1), Le16(b, bits), Le32(b, compression);
  return b.append(20, '\0');
}

TEST(BmpDecode, RefusesWithAReason) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* reason;
  } cases[] = {
      {"not a BMP", QByteArray("GIF89a").append(60, '\0'), "not a BMP"},
      {"absurd size, before allocating", Header(100000, 100000, 24, 0), "million pixels"},
      {"no width", Header(0, 5, 24, 0), "no width"},
      {"embedded JPEG", Header(5, 5, 0, 4), "JPEG or PNG"},
      {"RLE8 at 24 bits", Header(5, 5, 24, 1), "unknown pixel format"},
      {"2 bits", Header(5, 5, 2, 0), "unknown pixel format"},
      {"unknown header size",
       QByteArray("BM").append(12, '\0').append("\x05\0\0\0", 4).append(40, '\0'), "unknown kind"},
  };
  // Each case must throw and name its reason; compression 4 marks an embedded JPEG in the BMP
  // format, and compression 1 (RLE8) is refused at 24 bits.
  for (const Case& c : cases) {
    try {
      DecodeBytes(c.bytes);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ImageError& e) {
      EXPECT_TRUE(e.Message().contains(QLatin1String(c.reason))) << c.name << ": " << e.what();
    }
  }
}

// A run-length picture whose data stops half way keeps what it had and says the rest is
// missing.
TEST(BmpDecode, RunLengthDataEndingEarlyIsDamaged) {
  QByteArray bytes = FileBytes(TestDataPath(QStringLiteral("bmp/rle8.bmp")));
  bytes.chop(16);  // keeps the bottom two rows
  const DecodedPicture d = DecodeBytes(bytes);
  EXPECT_TRUE(d.damaged);
  EXPECT_FALSE(d.damage.isEmpty());
  const QImage expected(TestDataPath(QStringLiteral("bmp/rle8.png")));
  // Rows 3 and 4 are the bottom two of the 7 by 5 picture, which a bottom-up file stores first, so
  // they survive; the lost top rows come out black.
  EXPECT_EQ(LargestDifference(d.image.copy(0, 3, 7, 2), expected.copy(0, 3, 7, 2)), 0);
  EXPECT_EQ(d.image.pixel(0, 0), qRgb(0, 0, 0));
}

TEST(BmpWrite, TwentyFourBitsBottomUpWithAnInfoHeader) {
  const QImage picture = PhotoLikePicture(13, 7);  // 39 bytes a row: one byte of padding
  // Every source format, grey and premultiplied included, must be written as the same 24-bit file.
  for (QImage::Format format : {QImage::Format_RGB888, QImage::Format_BGR888, QImage::Format_RGB32,
                                QImage::Format_ARGB32_Premultiplied, QImage::Format_Grayscale8}) {
    SCOPED_TRACE(format);
    const QImage source = picture.convertToFormat(format);
    const QByteArray bytes = WrittenBytes(source);
    // 54 bytes of headers plus seven rows of 39 pixel bytes, each padded to 40.
    ASSERT_EQ(bytes.size(), 54 + 40 * 7);
    const char* p = bytes.constData();
    // File size sits at offset 2, pixel data offset at 10, info header size at 14, height at 22
    // and bit count at 28.
    EXPECT_EQ(qFromLittleEndian<uint32_t>(p + 2), uint32_t(bytes.size()));
    EXPECT_EQ(qFromLittleEndian<uint32_t>(p + 10), 54u);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(p + 14), 40u);
    EXPECT_EQ(qFromLittleEndian<int32_t>(p + 22), 7);  // positive: bottom-up
    EXPECT_EQ(qFromLittleEndian<uint16_t>(p + 28), 24);
    EXPECT_EQ(bytes[54 + 39], '\0');  // padding
    // The bottom row comes first.
    const QRgb bottomLeft = source.pixel(0, 6);
    // Pixels are stored blue, green, red, so byte 54 is the blue and byte 56 the red of the first
    // stored pixel.
    EXPECT_EQ(uchar(bytes[54]), qBlue(bottomLeft));
    EXPECT_EQ(uchar(bytes[56]), qRed(bottomLeft));
    EXPECT_EQ(LargestDifference(DecodeBytes(bytes).image, source), 0);
    EXPECT_EQ(LargestDifference(QImage::fromData(bytes, "BMP"), source), 0);  // Qt's reader agrees
  }
}

TEST(BmpWrite, PalettePicturesKeepTheirTable) {
  QImage indexed(5, 3, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50), qRgb(0, 255, 0)});
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) indexed.setPixel(x, y, uint((x + y) % 3));
  const QByteArray bytes = WrittenBytes(indexed);
  // Offset 46 holds the number of colours used: only the three table entries are written, not a
  // full 256.
  EXPECT_EQ(qFromLittleEndian<uint16_t>(bytes.constData() + 28), 8);
  EXPECT_EQ(qFromLittleEndian<uint32_t>(bytes.constData() + 46), 3u);
  // Headers, three four-byte table entries, and three rows of five index bytes each padded to
  // eight.
  EXPECT_EQ(bytes.size(), 54 + 3 * 4 + 8 * 3);
  EXPECT_EQ(LargestDifference(DecodeBytes(bytes).image, indexed), 0);
}

TEST(BmpWrite, TransparencyLiesOverWhiteAndEmptyPicturesAreRefused) {
  QImage clear(2, 2, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  clear.setPixel(0, 0, qRgba(255, 0, 0, 255));
  const QImage back = DecodeBytes(WrittenBytes(clear)).image;
  EXPECT_EQ(back.pixel(0, 0), qRgb(255, 0, 0));
  // Transparent pixels are laid over white, and the opaque red pixel is kept as it is.
  EXPECT_EQ(back.pixel(1, 1), qRgb(255, 255, 255));
  // A null picture has nothing to write and is refused with ImageError.
  EXPECT_THROW(WrittenBytes(QImage()), ImageError);
}

}  // namespace
