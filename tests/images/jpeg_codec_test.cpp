// JPEG through libjpeg-turbo: the program's settings, every kind of JPEG people meet, and
// damaged or hostile files.
#include <gtest/gtest.h>

#include <cstdio>

#include <jpeglib.h>

#include "image_test_support.h"
#include "images/jpeg_codec.h"
#include "tests/support/photo_picture.h"

namespace {

// The encoder writes into an in-memory buffer whose bytes are returned. Pictures EncodeJpeg
// refuses throw ImageError through here.
QByteArray Encoded(const QImage& picture) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  EncodeJpeg(picture, out);
  return out.data();
}

// The bytes reach DecodeJpeg as an input device through OverBytes, with RGB output unless another
// layout is asked for.
DecodedPicture Decoded(const QByteArray& bytes, JpegPixels pixels = JpegPixels::Rgb) {
  return OverBytes(bytes, [pixels](QIODevice& in) { return DecodeJpeg(in, pixels); });
}

QByteArray Ppm(const QImage& picture) {
  // Converting to RGB888 first, then copying width * 3 bytes per row, leaves out any padding at
  // the end of scan lines. The result is a binary P6 file with a maximum value of 255.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  QByteArray b = QStringLiteral("P6\n%1 %2\n255\n").arg(rgb.width()).arg(rgb.height()).toLatin1();
  for (int y = 0; y < rgb.height(); ++y)
    b.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
  return b;
}

// The library's own command-line tools, as oracles; nothing when they are not installed.
std::optional<QByteArray> Cjpeg(const QImage& picture, const QStringList& options) {
  return RunTool(QStringLiteral("cjpeg"), options, Ppm(picture));
}
std::optional<QImage> Djpeg(const QByteArray& jpeg) {
  // With "-pnm", djpeg writes a PPM or PGM file, which QImage::fromData reads.
  const auto pnm = RunTool(QStringLiteral("djpeg"), {QStringLiteral("-pnm")}, jpeg);
  if (!pnm) return std::nullopt;
  return QImage::fromData(*pnm);
}

const QImage& Photo() {
  // Built once and shared by the tests. At 77 x 45, neither side is a multiple of 8, so the blocks
  // at the edges are partial.
  static const QImage photo = PhotoLikePicture(77, 45);
  return photo;
}

TEST(JpegEncode, MatchesTheLibrarysOwnToolAtQuality90Byte) {
  const auto reference = Cjpeg(Photo(), {QStringLiteral("-quality"), QStringLiteral("90")});
  if (!reference) GTEST_SKIP() << "cjpeg is not installed";
  // RGB888, BGR888 and RGB32 input must all give cjpeg's exact bytes, so the encoder's handling of
  // each layout changes no pixel.
  for (QImage::Format format :
       {QImage::Format_RGB888, QImage::Format_BGR888, QImage::Format_RGB32}) {
    SCOPED_TRACE(format);
    EXPECT_EQ(Encoded(Photo().convertToFormat(format)), *reference);
  }
}

TEST(JpegEncode, RefusesWhatJpegCannotHold) {
  // A null picture is refused, and so is a width past the limit, whose message names 65500.
  EXPECT_THROW(Encoded(QImage()), ImageError);
  try {
    Encoded(QImage(70000, 1, QImage::Format_RGB888));
    FAIL() << "no error";
  } catch (const ImageError& e) {
    EXPECT_TRUE(e.Message().contains(QLatin1String("65500"))) << e.what();
  }
}

TEST(JpegDecode, MatchesTheLibrarysOwnToolForEveryKind) {
  const struct {
    const char* name;
    QStringList options;
  } kinds[] = {
      {"baseline", {QStringLiteral("-quality"), QStringLiteral("90")}},
      {"greyscale", {QStringLiteral("-grayscale")}},
      {"progressive", {QStringLiteral("-progressive")}},
      {"no subsampling", {QStringLiteral("-sample"), QStringLiteral("1x1")}},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const auto jpeg = Cjpeg(Photo(), kind.options);
    // The check for cjpeg sits inside the loop because the first kind is where a missing tool
    // shows.
    if (!jpeg) GTEST_SKIP() << "cjpeg is not installed";
    const auto reference = Djpeg(*jpeg);
    ASSERT_TRUE(reference);
    for (JpegPixels pixels : {JpegPixels::Rgb, JpegPixels::Bgr}) {
      // Both RGB and BGR output must match djpeg's pixels exactly, with no damage reported and the
      // expected format.
      const DecodedPicture d = Decoded(*jpeg, pixels);
      EXPECT_FALSE(d.damaged);
      EXPECT_EQ(d.image.format(),
                pixels == JpegPixels::Rgb ? QImage::Format_RGB888 : QImage::Format_BGR888);
      EXPECT_EQ(LargestDifference(d.image, *reference), 0);
    }
  }
}

// Four 8 x 8 patches of ink: cyan, magenta, yellow, half black.
const uchar kInks[4][4] = {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {0, 0, 0, 128}};
// Each expected colour is 255 minus the ink per channel: cyan ink 255 gives red 0, and half black
// 128 gives 127 in every channel.
const QRgb kInkColours[4] = {qRgb(0, 255, 255), qRgb(255, 0, 255), qRgb(255, 255, 0),
                             qRgb(127, 127, 127)};

// A CMYK JPEG written with the library itself, as other programs write them.
QByteArray CmykJpeg(J_COLOR_SPACE stored, bool adobe) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* data = nullptr;
  unsigned long size = 0;
  // The library allocates the output buffer; its bytes are copied into a QByteArray and then freed
  // with std::free.
  jpeg_mem_dest(&cinfo, &data, &size);
  cinfo.image_width = cinfo.image_height = 16;
  cinfo.input_components = 4;
  cinfo.in_color_space = JCS_CMYK;
  // jpeg_set_defaults must follow in_color_space, because its defaults depend on it.
  // jpeg_set_colorspace then picks CMYK or YCCK storage.
  jpeg_set_defaults(&cinfo);
  jpeg_set_colorspace(&cinfo, stored);
  cinfo.write_Adobe_marker = adobe;
  // Quality 100 with forced baseline keeps the colour error within the tolerance of 3.
  jpeg_set_quality(&cinfo, 100, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  uchar row[16 * 4];
  while (cinfo.next_scanline < 16) {
    for (int x = 0; x < 16; ++x)
      for (int c = 0; c < 4; ++c) {
        // Rows 0-7 hold patches 0 and 1 and rows 8-15 hold patches 2 and 3, split at column 8.
        // Pixel (12, 3) is 0 * 2 + 1 = patch 1, magenta.
        const uchar ink = kInks[(cinfo.next_scanline / 8) * 2 + x / 8][c];
        row[4 * x + c] = adobe ? uchar(255 - ink) : ink;  // Adobe stores inks inverted
      }
    JSAMPROW r = row;
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  std::free(data);
  return bytes;
}

void ExpectInkColours(const QImage& image, int tolerance) {
  ASSERT_EQ(image.size(), QSize(16, 16));
  for (int patch = 0; patch < 4; ++patch) {
    // Each patch is sampled at its centre, for example patch 3 at (12, 12), away from the edges
    // where compression blends neighbouring patches.
    const QRgb got = image.pixel((patch % 2) * 8 + 4, (patch / 2) * 8 + 4);
    const QRgb want = kInkColours[patch];
    EXPECT_NEAR(qRed(got), qRed(want), tolerance) << patch;
    EXPECT_NEAR(qGreen(got), qGreen(want), tolerance) << patch;
    EXPECT_NEAR(qBlue(got), qBlue(want), tolerance) << patch;
  }
}

TEST(JpegDecode, CmykBecomesCorrectRgb) {
  // Adobe CMYK, plain CMYK, Adobe YCCK and BGR output must all come out within 3 per channel.
  ExpectInkColours(Decoded(CmykJpeg(JCS_CMYK, true)).image, 3);
  ExpectInkColours(Decoded(CmykJpeg(JCS_CMYK, false)).image, 3);
  ExpectInkColours(Decoded(CmykJpeg(JCS_YCCK, true)).image, 3);
  const DecodedPicture bgr = Decoded(CmykJpeg(JCS_CMYK, true), JpegPixels::Bgr);
  ExpectInkColours(bgr.image, 3);
  // Written by another program (ImageMagick, which marks its CMYK as Adobe's).
  ExpectInkColours(Decoded(FileBytes(TestDataPath(QStringLiteral("jpeg/cmyk_adobe.jpg")))).image,
                   3);
}

QByteArray Segment(uchar marker, const QByteArray& body) {
  QByteArray s;
  s.append(char(0xFF)).append(char(marker));
  // The length counts its own two bytes and the body but not the marker: a 65014-byte body gives
  // 65016.
  const uint16_t length = uint16_t(body.size() + 2);
  s.append(char(length >> 8)).append(char(length & 0xFF));
  return s + body;
}

TEST(JpegDecode, ExifAndIccSegmentsChangeNothing) {
  const QByteArray plain = Encoded(Photo());
  QByteArray exif("Exif\0\0MM\0\x2A\0\0\0\x08", 14);
  exif.append(65000, '\x2C');  // two segments larger than the read buffer together
  QByteArray icc("ICC_PROFILE\0\x01\x01", 14);
  icc.append(60000, '\0');
  // Both segments go right after the start-of-image marker, ahead of the encoder's own segments.
  // Decoding must skip them and give identical pixels, with no damage reported.
  const QByteArray marked = plain.left(2) + Segment(0xE1, exif) + Segment(0xE2, icc) + plain.mid(2);
  const DecodedPicture d = Decoded(marked);
  EXPECT_FALSE(d.damaged);
  EXPECT_EQ(LargestDifference(d.image, Decoded(plain).image), 0);
}

TEST(JpegDecode, DamagedDataGivesWhatCouldBeReadAndSaysSo) {
  const QImage photo = PhotoLikePicture(64, 64);
  const QByteArray whole = Encoded(photo);
  const QImage intact = Decoded(whole).image;
  EXPECT_FALSE(Decoded(whole).damaged);

  // Keeping 60% of the bytes cuts into the scan data. The picture keeps its full size, and its
  // first 8 rows, one block row, match the intact decode exactly.
  const DecodedPicture truncated = Decoded(whole.left(whole.size() * 6 / 10));
  EXPECT_TRUE(truncated.damaged);
  EXPECT_TRUE(truncated.damage.contains(QLatin1String("damaged or missing")))
      << truncated.damage.toStdString();
  EXPECT_EQ(truncated.image.size(), QSize(64, 64));
  EXPECT_EQ(LargestDifference(truncated.image.copy(0, 0, 64, 8), intact.copy(0, 0, 64, 8)), 0);

  QByteArray corrupt = whole;
  // 32 pairs written from the middle onward are enough for the decoder to report damage.
  for (qsizetype i = whole.size() / 2; i < whole.size() / 2 + 64; i += 2)
    corrupt[i] = char(0xFF), corrupt[i + 1] = 0;  // stuffed 0xFF bytes: all-ones codes
  EXPECT_TRUE(Decoded(corrupt).damaged);
}

TEST(JpegDecode, RefusesWithAReason) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* reason;
  } cases[] = {
      {"empty", QByteArray(), "Empty input file"},
      {"not a JPEG", QByteArray("GIF89a").append(100, 'x'), "Not a JPEG file"},
      {"header only", Encoded(Photo()).left(100), "cannot read"},
  };
  // Each case must throw, and the reason must contain the given phrase.
  for (const Case& c : cases) {
    try {
      Decoded(c.bytes);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ImageError& e) {
      EXPECT_TRUE(e.Message().contains(QLatin1String(c.reason))) << c.name << ": " << e.what();
    }
  }
}

TEST(JpegDecode, AbsurdDimensionsAreRefusedBeforeDecoding) {
  QByteArray b = Encoded(QImage(8, 8, QImage::Format_RGB32));
  // In the SOF0 segment, height sits 5 bytes after the marker and width 7 bytes after it. Both
  // become 30000, while the data still holds only 8 x 8 pixels.
  const qsizetype sof = b.indexOf("\xFF\xC0");
  qToBigEndian<uint16_t>(30000, b.data() + sof + 5);
  qToBigEndian<uint16_t>(30000, b.data() + sof + 7);
  // ReadJpegSize reads only the header, so it reports the forged size. Decoding refuses and names
  // the size in its message.
  EXPECT_EQ(OverBytes(b, [](QIODevice& in) { return ReadJpegSize(in); }),
            (ImageSize{30000, 30000}));
  try {
    Decoded(b);
    FAIL() << "no error";
  } catch (const ImageError& e) {
    EXPECT_TRUE(e.Message().contains(QLatin1String("30000 x 30000"))) << e.what();
  }
}

// For screens of 8 bits or fewer: a palette of at most 236 colours, chosen by the library.
TEST(JpegDecode, PaletteOutputHasAtMost236Colours) {
  const QByteArray jpeg = Encoded(Photo());
  const QImage full = Decoded(jpeg).image;
  // Both an RGB photo and the CMYK patches must give an 8-bit indexed picture of between 4 and 236
  // colours.
  for (const QByteArray& bytes : {jpeg, CmykJpeg(JCS_CMYK, true)}) {
    const QImage paletted = Decoded(bytes, JpegPixels::Palette236).image;
    EXPECT_EQ(paletted.format(), QImage::Format_Indexed8);
    EXPECT_LE(paletted.colorCount(), 236);
    EXPECT_GE(paletted.colorCount(), 4);
  }
  // Dithered, so each pixel may stray, but the picture as a whole keeps its colours.
  const QImage paletted =
      Decoded(jpeg, JpegPixels::Palette236).image.convertToFormat(QImage::Format_RGB888);
  double error = 0;
  for (int y = 0; y < full.height(); ++y)
    for (int i = 0; i < full.width() * 3; ++i)
      error += std::abs(full.constScanLine(y)[i] - paletted.constScanLine(y)[i]);
  // The mean absolute difference per channel, out of 255, must stay below 8.
  EXPECT_LT(error / (full.width() * full.height() * 3), 8.0);
}

}  // namespace
