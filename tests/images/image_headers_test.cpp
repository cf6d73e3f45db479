// The header readers: true sizes from every kind of file, and hostile input that gives no
// size or a reason, never a crash or a read past the end.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "image_test_support.h"
#include "images/image_headers.h"
#include "images/jpeg_codec.h"

namespace {

using DeviceReader = ImageSize (*)(QIODevice&);

// Exercises the size readers GetPNGSize, GetGIFSize, GetBMPSize, GetICOSize, GetEMFSize,
// GetWMFSize and GetJPEGSize. Their input is built in memory by the helpers below and run over a
// QBuffer through ReadBytes. SizeReaders is parameterised over kSizeCases: each case must give its
// expected size, and every shorter prefix of its bytes must give either no size, that same size,
// or an ImageError with a message. Further tests cover text that is not a picture, missing files,
// reading from a path, the table that maps extensions to readers, and ReadBigEndianWord.
ImageSize ReadBytes(const QByteArray& bytes, DeviceReader reader) {
  return OverBytes(bytes, reader);
}

// Builds the signature, then a chunk of length 13 with the given type, big-endian width and
// height, and five bytes of header fields. The four zero bytes stand where the chunk's CRC goes,
// so the expected size shows the reader does not check it.
QByteArray PngHeader(uint32_t width, uint32_t height, const char* type = "IHDR") {
  QByteArray b("\x89PNG\r\n\x1A\n", 8);
  Be32(b, 13).append(type, 4);
  Be32(b, width);
  Be32(b, height);
  return b.append("\x08\x02\0\0\0", 5).append(4, '\0');
}

// A GIF of a 10 x 8 screen with a 256-entry colour table, whose first image (3 x 2) comes
// after a comment and an application block full of 0x2C bytes.
QByteArray GifWithBlocksBeforeImage() {
  QByteArray b("GIF89a");
  Le16(b, 10);
  Le16(b, 8);
  // 768 bytes are 256 entries of 3 bytes, all 0x2C. A reader that scanned for the separator byte
  // instead of skipping the table would stop inside it.
  b.append(char(0xF7)).append(2, '\0').append(768, '\x2C');
  b.append("\x21\xFE\x05,,,,,\x03,,,\0", 13);           // comment in two sub-blocks
  b.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01,,\0", 19);  // application block
  // The real image separator, followed by left 1, top 2, width 3 and height 2.
  b.append('\x2C');
  Le16(b, 1), Le16(b, 2), Le16(b, 3), Le16(b, 2);
  return b.append("\0\x02\x02\x44\x01\0\x3B", 7);
}

QByteArray GifPlain(uint16_t w, uint16_t h) {  // no colour table: the descriptor at 13
  QByteArray b("GIF87a");
  Le16(b, 50), Le16(b, 40);
  // Three zero bytes (no colour table) follow the 6-byte signature and two 16-bit sizes, so the
  // separator sits at offset 6 + 4 + 3 = 13.
  b.append(3, '\0').append('\x2C');
  Le16(b, 0), Le16(b, 0), Le16(b, w), Le16(b, h);
  return b.append("\0\x02\x02\x44\x01\0\x3B", 7);
}

// A file header with data offset 54, then a 40-byte info header with width, height, one plane and
// 24 bits. The top_down case passes height -3, and the reader must report 3.
QByteArray BmpInfoHeaderOnly(int32_t width, int32_t height) {
  QByteArray b("BM");
  Le32(b, 0), Le32(b, 0), Le32(b, 54);
  Le32(b, 40), Le32(b, uint32_t(width)), Le32(b, uint32_t(height));
  Le16(b, 1), Le16(b, 24);
  return b.append(24, '\0');
}

// An icon directory of one entry, whose width and height are single bytes. The ico_256 case shows
// that 0 stands for 256.
QByteArray Icon(uchar w, uchar h) {
  QByteArray b;
  Le16(b, 0), Le16(b, 1), Le16(b, 1);
  b.append(char(w)).append(char(h));
  return b.append(14, '\0');
}

// The frame is in hundredths of a millimetre. In the 96 ppi case, 2540 wide is one inch, giving
// 96, and 1270 high is half an inch, giving 48. The signature lands at offset 40.
QByteArray Emf(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  QByteArray b;
  Le32(b, 1), Le32(b, 108);
  b.append(16, '\0');  // bounds in pixels: not the size the picture is shown at
  for (int32_t v : {left, top, right, bottom}) Le32(b, uint32_t(v));
  Le32(b, 0x464D4520);
  return b.append(64, '\0');
}

// right and bottom are in units of perInch. 1440 x 720 at 1440 per inch is 1 x 0.5 inch, giving 96
// x 48. perInch 0 gives no size.
QByteArray PlaceableWmf(int16_t right, int16_t bottom, uint16_t perInch) {
  QByteArray b;
  Le32(b, 0x9AC6CDD7), Le16(b, 0), Le16(b, 0), Le16(b, 0);
  Le16(b, uint16_t(right)), Le16(b, uint16_t(bottom)), Le16(b, perInch);
  return b.append(6, '\0').append(18, '\0');
}

// Only the encoded header matters here, not the picture's pixels.
QByteArray SmallJpeg(int width, int height) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  EncodeJpeg(QImage(width, height, QImage::Format_RGB32), out);
  return out.data();
}

// A JPEG whose frame header claims another size; nothing after the header is read.
QByteArray JpegClaiming(uint16_t width, uint16_t height) {
  QByteArray b = SmallJpeg(8, 8);
  // Finds the first baseline frame marker. Height sits 5 bytes after it and width 7, past the
  // marker, the length and the precision byte.
  const qsizetype sof = b.indexOf("\xFF\xC0");
  qToBigEndian(height, b.data() + sof + 5);
  qToBigEndian(width, b.data() + sof + 7);
  return b;
}

struct SizeCase {
  const char* name;
  DeviceReader reader;
  std::function<QByteArray()> bytes;
  ImageSize expected;
};

class SizeReaders : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeReaders, GiveTheTrueSize) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(ReadBytes(c.bytes(), c.reader), c.expected);
}

// Every prefix of a good file is hostile input: no crash, no read past the end; either no
// size, a reason, or (where the header is complete) the size itself.
TEST_P(SizeReaders, SurviveEveryTruncation) {
  const SizeCase& c = GetParam();
  const QByteArray whole = c.bytes();
  // n runs from 0 to size - 1, so the empty prefix and every proper prefix are tried.
  for (qsizetype n = 0; n < whole.size(); ++n) {
    try {
      const ImageSize size = ReadBytes(whole.left(n), c.reader);
      // A default ImageSize{} means no size was found.
      EXPECT_TRUE(size == ImageSize{} || size == c.expected) << "prefix " << n;
    } catch (const ImageError& e) {
      EXPECT_FALSE(e.Message().isEmpty());
    }
  }
}

// Cases expecting {} cover a width of 2^31 or more, a zero width, a first chunk that is not the
// header, a bad signature, a trailer before any image, a block running past the end, an empty EMF
// frame and a WMF with no units.
const SizeCase kSizeCases[] = {
    {"png", GetPNGSize, [] { return PngHeader(100, 50); }, {100, 50}},
    {"png_wider_than_16_bits", GetPNGSize, [] { return PngHeader(70000, 5); }, {70000, 5}},
    {"png_past_2_31", GetPNGSize, [] { return PngHeader(0x80000000u, 5); }, {}},
    {"png_first_chunk_not_header", GetPNGSize, [] { return PngHeader(100, 50, "IDAT"); }, {}},
    {"png_bad_signature", GetPNGSize, [] { return PngHeader(100, 50).replace(1, 3, "JPG"); }, {}},
    {"gif_blocks_before_image", GetGIFSize, GifWithBlocksBeforeImage, {3, 2}},
    {"gif_descriptor_at_13", GetGIFSize, [] { return GifPlain(88, 31); }, {88, 31}},
    {"gif_zero_width", GetGIFSize, [] { return GifPlain(0, 31); }, {}},
    {"gif_ends_in_descriptor", GetGIFSize, [] { return GifPlain(88, 31).left(20); }, {}},
    {"gif_block_runs_past_end",
     GetGIFSize,
     [] { return QByteArray("GIF89a\1\0\1\0\0\0\0\x21\xFE\xFF", 16).append(10, 'x'); },
     {}},
    {"gif_trailer_before_image",
     GetGIFSize,
     [] { return QByteArray("GIF89a\1\0\1\0\0\0\0\x3B\x2C\1\0\1\0\1\0\1\0\0", 23); },
     {}},
    {"bmp_info", GetBMPSize, [] { return FileBytes(TestDataPath("bmp/info_24bit.bmp")); }, {7, 5}},
    {"bmp_core", GetBMPSize, [] { return FileBytes(TestDataPath("bmp/core_8bit.bmp")); }, {7, 5}},
    {"bmp_v5", GetBMPSize, [] { return FileBytes(TestDataPath("bmp/v5_565.bmp")); }, {7, 5}},
    {"bmp_top_down", GetBMPSize, [] { return BmpInfoHeaderOnly(70000, -3); }, {70000, 3}},
    {"ico_256", GetICOSize, [] { return Icon(0, 0); }, {256, 256}},
    {"ico", GetICOSize, [] { return Icon(16, 32); }, {16, 32}},
    {"emf_frame_at_96_ppi", GetEMFSize, [] { return Emf(100, 0, 2640, 1270); }, {96, 48}},
    {"emf_empty_frame", GetEMFSize, [] { return Emf(0, 0, 0, 1270); }, {}},
    {"wmf_placeable", GetWMFSize, [] { return PlaceableWmf(1440, 720, 1440); }, {96, 48}},
    {"wmf_no_units", GetWMFSize, [] { return PlaceableWmf(1440, 720, 0); }, {}},
    {"jpeg", GetJPEGSize, [] { return SmallJpeg(64, 48); }, {64, 48}},
    {"jpeg_30000_square_header",
     GetJPEGSize,
     [] { return JpegClaiming(30000, 30000); },
     {30000, 30000}},
};

// Each case's name becomes its test name, so names must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Images, SizeReaders, ::testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files that the toolkit's picture loader would refuse give a reason; GIF and PNG give no
// size instead.
TEST(SizeReaderErrors, SayWhyAFileIsNotOfItsKind) {
  // The text is long enough to fill every header, so the failure comes from its content, not from
  // running out of bytes.
  const QByteArray text("just some text, long enough to fill every header of interest......");
  for (DeviceReader reader : std::initializer_list<DeviceReader>{
           GetJPEGSize, GetBMPSize, GetICOSize, GetEMFSize, GetWMFSize})
    EXPECT_THROW(ReadBytes(text, reader), ImageError);
  EXPECT_EQ(ReadBytes(text, GetGIFSize), ImageSize{});
  EXPECT_EQ(ReadBytes(text, GetPNGSize), ImageSize{});
  // This repeats the JPEG call only to check that the message names the reason.
  try {
    ReadBytes(text, GetJPEGSize);
  } catch (const ImageError& e) {
    EXPECT_TRUE(e.Message().contains(QLatin1String("Not a JPEG file"))) << e.what();
  }
}

TEST(SizeReaderErrors, AMissingFileIsAnErrorForAllButGif) {
  const QString missing = QStringLiteral("/nonexistent/folder/picture");
  EXPECT_EQ(GetGIFSize(missing), ImageSize{});
  EXPECT_EQ(GetGIFSize(QString()), ImageSize{});
  // The static_casts choose the path overloads, since each name also has a QIODevice overload.
  for (SizeReader reader :
       {static_cast<SizeReader>(GetPNGSize), static_cast<SizeReader>(GetJPEGSize),
        static_cast<SizeReader>(GetBMPSize)})
    EXPECT_THROW(reader(missing), ImageError);
}

TEST(SizeReaderFiles, ReadFromAPath) {
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("wide.png"));
  // QImage::save picks PNG from the file suffix.
  ASSERT_TRUE(QImage(300, 20, QImage::Format_RGB32).save(png));
  EXPECT_EQ(GetPNGSize(png), (ImageSize{300, 20}));
  const QString gif = dir.filePath(QStringLiteral("a.gif"));
  ASSERT_TRUE(WriteBytes(gif, GifWithBlocksBeforeImage()));
  EXPECT_EQ(GetGIFSize(gif), (ImageSize{3, 2}));
}

TEST(SizeReaderTable, ExtensionsChooseTheirReader) {
  EXPECT_EQ(SizeReaderForExtension(QStringLiteral("jpg")),
            SizeReaderForExtension(QStringLiteral("jpeg")));
  EXPECT_EQ(SizeReaderForExtension(QStringLiteral("gif")), static_cast<SizeReader>(GetGIFSize));
  EXPECT_EQ(SizeReaderForExtension(QStringLiteral("wmf")), static_cast<SizeReader>(GetWMFSize));
  // The lookup is exact: an uppercase extension, a trailing space, an empty extension and an
  // unknown one all give nullptr.
  for (const char* other : {"tif", "", "JPG", "png "})
    EXPECT_EQ(SizeReaderForExtension(QLatin1String(other)), nullptr) << other;
}

TEST(ReadBigEndianWord, FirstByteIsMostSignificant) {
  QBuffer buffer;
  buffer.setData(QByteArray("\x12\x34\x56", 3));
  buffer.open(QIODevice::ReadOnly);
  // 0x12 comes first and is most significant, giving 0x1234. The single byte left, 0x56, is too
  // few for a word, so the second read gives nullopt.
  EXPECT_EQ(ReadBigEndianWord(buffer), 0x1234);
  EXPECT_EQ(ReadBigEndianWord(buffer), std::nullopt);
}

}  // namespace
