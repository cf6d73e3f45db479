// The converter's conversions, file to file, against the JPEG library's own tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "image_test_support.h"
#include "images/bmp_codec.h"
#include "images/image_conversion.h"
#include "tests/support/photo_picture.h"

namespace {

// Checks ConvertBmpToJpeg and ConvertJpegToBmp, file to file. Before each test the Conversions
// fixture draws one 640 x 480 photo-like picture and writes it as photo.bmp and photo.jpg into a
// fresh temporary directory, and Path names files there. Output is compared byte for byte with
// what the cjpeg tool makes and pixel for pixel with what djpeg decodes, and those tests are
// skipped where the tool is missing. A Conversion reports written, with a reason when it fails,
// and damaged, with the damage described. A missing input or an input of the wrong kind throws
// ImageError instead.
class Conversions : public ::testing::Test {
 protected:
  void SetUp() override {
    photo = PhotoLikePicture(640, 480);
    ASSERT_TRUE(WriteImageFile(photo, Path("photo.bmp")));
    ASSERT_TRUE(WriteImageFile(photo, Path("photo.jpg")));
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

  QTemporaryDir dir;
  QImage photo;
};

TEST_F(Conversions, BmpToJpegIsWhatTheLibrarysToolMakes) {
  const Conversion c = ConvertBmpToJpeg(Path("photo.bmp"), Path("out.jpg"));
  // written tests as a bool and carries the reason, which is printed when the conversion did not
  // write.
  ASSERT_TRUE(c.written) << c.written.reason.toStdString();
  EXPECT_FALSE(c.damaged);
  // The comparison holds only if the converter encodes at the quality given here, 90.
  const auto reference =
      RunTool(QStringLiteral("cjpeg"),
              {QStringLiteral("-quality"), QStringLiteral("90"), Path("photo.bmp")});
  // The skip comes after the conversion, so the conversion itself is still checked where cjpeg is
  // missing.
  if (!reference) GTEST_SKIP() << "cjpeg is not installed";
  // The same bytes but for the JFIF header's density, which cjpeg takes from the BMP.
  EXPECT_EQ(FileBytes(Path("out.jpg")).mid(20), reference->mid(20));
}

TEST_F(Conversions, JpegToBmpIsWhatTheLibrarysToolDecodes) {
  const Conversion c = ConvertJpegToBmp(Path("photo.jpg"), Path("out.bmp"));
  ASSERT_TRUE(c.written) << c.written.reason.toStdString();
  const QByteArray bmp = FileBytes(Path("out.bmp"));
  // In the BMP headers, offset 28 is bits per pixel and offset 22 the height. A positive 480 means
  // bottom-up rows.
  EXPECT_EQ(qFromLittleEndian<uint16_t>(bmp.constData() + 28), 24);
  EXPECT_EQ(qFromLittleEndian<int32_t>(bmp.constData() + 22), 480);
  const auto reference =
      RunTool(QStringLiteral("djpeg"), {QStringLiteral("-bmp"), Path("photo.jpg")});
  if (!reference) GTEST_SKIP() << "djpeg is not installed";
  // Both files are decoded by DecodeBmp, so header or padding differences do not matter. Only
  // pixels are compared, and they must be identical.
  const auto decode = [](const QByteArray& b) {
    return OverBytes(b, [](QIODevice& in) { return DecodeBmp(in); }).image;
  };
  EXPECT_EQ(LargestDifference(decode(bmp), decode(*reference)), 0);
}

// Rows streamed from the file give what encoding the whole decoded picture gives, for
// every kind of BMP (run-length ones are decoded whole).
TEST_F(Conversions, EveryKindOfBmpConvertsAsItsPicture) {
  // Every .bmp in the test data's bmp folder is converted from the file and must equal encoding
  // the whole decoded picture into memory.
  const QDir fixtures(TestDataPath(QStringLiteral("bmp")));
  for (const QString& name : fixtures.entryList({QStringLiteral("*.bmp")})) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(ConvertBmpToJpeg(fixtures.filePath(name), Path("k.jpg")).written);
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    EncodeJpeg(ReadBmpFile(fixtures.filePath(name)).image, whole);
    EXPECT_EQ(FileBytes(Path("k.jpg")), whole.data());
  }
}

TEST_F(Conversions, EightBitScreensGetA236ColourBmp) {
  // The third argument asks for the 8-bit form. Offset 46 holds the number of palette colours,
  // which must be at most 236.
  ASSERT_TRUE(ConvertJpegToBmp(Path("photo.jpg"), Path("out.bmp"), true).written);
  const QByteArray bmp = FileBytes(Path("out.bmp"));
  EXPECT_EQ(qFromLittleEndian<uint16_t>(bmp.constData() + 28), 8);
  EXPECT_LE(qFromLittleEndian<uint32_t>(bmp.constData() + 46), 236u);
  EXPECT_EQ(QImage(Path("out.bmp")).size(), QSize(640, 480));
}

TEST_F(Conversions, DamagedInputIsConvertedAndSaysSo) {
  const QByteArray jpeg = FileBytes(Path("photo.jpg"));
  // Only the first half of the JPEG is kept, so decoding runs out of data partway.
  ASSERT_TRUE(WriteBytes(Path("cut.jpg"), jpeg.left(jpeg.size() / 2)));
  const Conversion c = ConvertJpegToBmp(Path("cut.jpg"), Path("out.bmp"));
  EXPECT_TRUE(c.written);
  EXPECT_TRUE(c.damaged);
  EXPECT_FALSE(c.damage.isEmpty());
  // The damaged conversion still writes a BMP of the full 640 x 480.
  EXPECT_EQ(QImage(Path("out.bmp")).size(), QSize(640, 480));
}

TEST_F(Conversions, FailuresWriteNothingAndSayWhy) {
  // ADD_FAILURE runs only if no ImageError is thrown. Otherwise the message must name the open
  // failure.
  try {
    ConvertBmpToJpeg(Path("missing.bmp"), Path("out.jpg"));
    ADD_FAILURE() << "no error";
  } catch (const ImageError& e) {
    EXPECT_TRUE(e.Message().contains(QLatin1String("cannot be opened"))) << e.what();
  }
  EXPECT_THROW(ConvertJpegToBmp(Path("photo.bmp"), Path("out.bmp")), ImageError);
  // After both throwing conversions, neither output file exists.
  EXPECT_FALSE(QFile::exists(Path("out.jpg")));
  EXPECT_FALSE(QFile::exists(Path("out.bmp")));
  // A missing output folder does not throw. It returns written false with a reason.
  const Conversion c = ConvertBmpToJpeg(Path("photo.bmp"), Path("gone/out.jpg"));
  EXPECT_FALSE(c.written);
  EXPECT_TRUE(c.written.reason.contains(QLatin1String("does not exist")));
}

}  // namespace
