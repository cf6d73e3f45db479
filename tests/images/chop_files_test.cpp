// The chopper's files: loading, derived names, the table, and the segments written.
#include "images/chop_files.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "images/bmp_codec.h"
#include "images/image_writer.h"
#include "images/jpeg_codec.h"
#include "images/picture.h"
#include "tests/images/image_test_support.h"
#include "tests/support/photo_picture.h"

namespace {

// Each test gets a fresh temporary folder; In gives a path in it, and Loaded writes a picture
// there and loads it back as the chopper does.
class ChopFiles : public ::testing::Test {
 protected:
  // Without a valid folder every later path would fail for a reason unrelated to the test.
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString In(const QString& name) const { return dir.filePath(name); }
  // The chopper's picture of a photograph-like picture written as a file.
  QImage Loaded(const QImage& picture, const QString& name) {
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that returns a
    // value; the load that follows then reports a missing file.
    EXPECT_TRUE(WriteImageFile(picture, In(name)));
    return LoadChopPicture(In(name));
  }
  QTemporaryDir dir;
};

TEST_F(ChopFiles, LoadingGivesThePictureWithAWhiteExtraColumnAndRow) {
  // A 37 by 21 picture loads as 38 by 22: one white column at x 37 and one white row at y 21, with
  // their corner white too.
  const QImage photo = PhotoLikePicture(37, 21);
  for (const char* name : {"photo.bmp", "photo.jpg"}) {
    const QImage loaded = Loaded(photo, QString::fromLatin1(name));
    ASSERT_EQ(loaded.size(), QSize(38, 22)) << name;
    EXPECT_EQ(loaded.pixel(37, 5), qRgb(255, 255, 255)) << name;
    EXPECT_EQ(loaded.pixel(10, 21), qRgb(255, 255, 255)) << name;
    EXPECT_EQ(loaded.pixel(37, 21), qRgb(255, 255, 255)) << name;
    // name[6] is the first letter after "photo.", so the BMP must match exactly, while the lossy
    // JPEG may differ by up to 40.
    EXPECT_LE(LargestDifference(loaded.copy(0, 0, 37, 21), photo), name[6] == 'b' ? 0 : 40) << name;
  }
  // The JPEG's pixels are those of the library's decode.
  QFile jpeg(In("photo.jpg"));
  ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
  // Apart from the white edges, a loaded JPEG is exactly the library's decode of the file.
  EXPECT_EQ(LargestDifference(LoadChopPicture(In("photo.jpg")).copy(0, 0, 37, 21),
                              DecodeJpeg(jpeg).image),
            0);
}

TEST_F(ChopFiles, PicturesThatCannotBeCutAreRefusedWithTheReason) {
  // A BMP 70000 pixels wide: a cut position there would wrap.
  QBuffer wide;
  wide.open(QIODevice::WriteOnly);
  WriteBmp(QImage(70000, 1, QImage::Format_RGB888), wide);
  ASSERT_TRUE(WriteBytes(In("wide.bmp"), wide.data()));
  // A real JPEG is written first so that its first half is a genuine truncated stream and not
  // arbitrary bytes.
  ASSERT_TRUE(WriteImageFile(PhotoLikePicture(64, 64), In("whole.jpg")));
  const QByteArray jpeg = FileBytes(In("whole.jpg"));
  ASSERT_TRUE(WriteBytes(In("truncated.jpg"), jpeg.left(jpeg.size() / 2)));
  ASSERT_TRUE(WriteBytes(In("text.bmp"), "not a picture"));
  const struct {
    const char* name;
    const char* says;
  } cases[] = {
      {"wide.bmp", "65535"},
      {"truncated.jpg", "damaged or missing"},
      {"text.bmp", "not a BMP"},
      {"missing.jpg", "cannot be opened"},
  };
  // Each file must throw ImageError whose message holds the expected words; missing.jpg is never
  // written.
  for (const auto& c : cases) {
    try {
      LoadChopPicture(In(QString::fromLatin1(c.name)));
      ADD_FAILURE() << c.name << " was loaded";
    } catch (const ImageError& e) {
      EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.says))) << c.name << ": " << e.what();
    }
  }
}

TEST(ChopNames, ExtensionOfTheFileItselfDecides) {
  const struct {
    const char* chosen;
    const char* base;  // nullptr: refused
    const char* extension;
  } cases[] = {
      {"/pics/photo.jpg", "/pics/photo", ".jpg"},
      {"/pics/photo.JPG", "/pics/photo", ".jpg"},
      {"/pics/photo.Bmp", "/pics/photo", ".bmp"},
      {"/home/me/.cache/my.pictures/photo.bmp", "/home/me/.cache/my.pictures/photo", ".bmp"},
      {"/pics/photo.v2.jpg", "/pics/photo.v2", ".jpg"},
      {"/pics/photo.jpeg", nullptr, nullptr},
      {"/pics/photo.gif", nullptr, nullptr},
      {"/pics/photo", nullptr, nullptr},
      {"/my.pics/photo", nullptr, nullptr},
  };
  // The extension is matched without regard to case and given back in lower case; only .jpg and
  // .bmp are taken, and a dot in a folder name does not count as an extension.
  for (const auto& c : cases) {
    const auto names = ChopNamesFor(QString::fromLatin1(c.chosen));
    if (!c.base) {
      EXPECT_FALSE(names) << c.chosen;
      continue;
    }
    ASSERT_TRUE(names) << c.chosen;
    EXPECT_EQ(names->base, QString::fromLatin1(c.base));
    EXPECT_EQ(names->extension, QString::fromLatin1(c.extension));
    EXPECT_EQ(names->htmlPath, QString::fromLatin1(c.base) + ".htm");
  }
  const auto names = ChopNamesFor(QStringLiteral("/pics/photo.jpg"));
  // A segment name is the base followed by R and the row and C and the column, both counted from 1
  // with no padding.
  EXPECT_EQ(names->SegmentPath(2, 10), QStringLiteral("/pics/photoR2C10.jpg"));
  // %1 and %2 in the folder come out unchanged, so the name is not built by placeholder
  // substitution on the path.
  EXPECT_EQ(ChopNamesFor(QStringLiteral("/50%1 %2/x.bmp"))->SegmentPath(3, 4),
            QStringLiteral("/50%1 %2/xR3C4.bmp"));
  // For a 2 by 2 grid the advice counts 4 files and names the first segment, R1C1, and the last,
  // R2C2.
  EXPECT_EQ(
      ChopAdviceText(*names, 2, 2),
      QStringLiteral(
          "4 image files will now be created named\n/pics/photoR1C1.jpg\n ( R indicates Row, C "
          "indicates Column ) to \n/pics/photoR2C2.jpg\n plus HTML file /pics/photo.htm"));
}

TEST(ChopTable, CellsPointAtTheirFilesWithFileUrls) {
  // A space becomes %20 and a percent sign %25, so "%3" in the folder stays literal instead of
  // being read as an escape.
  EXPECT_EQ(
      ChopCell(QStringLiteral("/pics %3/photoR1C2.bmp"), 80, 40),
      QByteArray(
          "<TD><IMG SRC = \"file:///pics%20%253/photoR1C2.bmp\" WIDTH=80 HEIGHT=40 ></TD>\r\n"));
  // Characters that end a URL's path, start an escape, or end the attribute are escaped.
  EXPECT_EQ(HtmlFileUrl(QStringLiteral("/my pics %2/a#b?c%d&e\"f<g.jpg")),
            QStringLiteral("file:///my%20pics%20%252/a%23b%3Fc%25d&amp;e%22f%3Cg.jpg"));
  // Every table line ends in CR LF, the start tag included.
  EXPECT_EQ(ChopTableStart(), QByteArray("<TABLE CELLSPACING = 0 CELLPADDING = 0 BORDER = 0>\r\n"));
}

TEST_F(ChopFiles, SegmentsHoldExactlyTheirPartOfThePictureAndTheTableListsThem) {
  const QImage loaded = Loaded(PhotoLikePicture(200, 100), QStringLiteral("photo.bmp"));
  CutList columns, rows;
  columns.Reset(200);
  rows.Reset(100);
  // Cuts at 120 and 40 give four segments: 120 by 40, 80 by 40, 120 by 60 and 80 by 60.
  columns.Toggle(120);
  rows.Toggle(40);
  for (const char* extension : {".bmp", ".jpg"}) {
    const ChopNames names = *ChopNamesFor(In(QStringLiteral("cut") + QLatin1String(extension)));
    const ChopSaveResult saved = SaveChop(loaded, columns, rows, names);
    ASSERT_TRUE(saved) << saved.reason.toStdString();
    // Segments are written row by row, left to right within each row.
    EXPECT_EQ(saved.written, (QStringList{names.SegmentPath(1, 1), names.SegmentPath(1, 2),
                                          names.SegmentPath(2, 1), names.SegmentPath(2, 2)}));
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) {
        // SegmentRect counts rows and columns from 0, while segment file names count from 1.
        const QRect part = SegmentRect(columns, rows, r, c);
        const QImage expected = loaded.copy(part);
        const QString path = names.SegmentPath(r + 1, c + 1);
        if (names.extension == QLatin1String(".bmp")) {
          QFile f(path);
          ASSERT_TRUE(f.open(QIODevice::ReadOnly));
          EXPECT_EQ(LargestDifference(DecodeBmp(f).image, expected), 0) << path.toStdString();
        } else {
          // Exactly the bytes of encoding the segment alone at the program's settings.
          QBuffer alone;
          alone.open(QIODevice::WriteOnly);
          EncodeJpeg(expected, alone);
          EXPECT_EQ(FileBytes(path), alone.data()) << path.toStdString();
        }
      }
    const QByteArray html = FileBytes(names.htmlPath);
    const QList<QByteArray> lines = html.split('\n');
    ASSERT_EQ(lines.size(), 11);  // ten lines, each ended by CR LF
    EXPECT_EQ(lines[1], "<TR>\r");
    // chopped(1) drops the LF that split already removed, leaving the CR on both sides; the right
    // segment of the top row is 80 by 40.
    EXPECT_EQ(lines[3], ChopCell(names.SegmentPath(1, 2), 80, 40).chopped(1));
    EXPECT_EQ(lines[7], ChopCell(names.SegmentPath(2, 2), 80, 60).chopped(1));
    EXPECT_EQ(lines[9], "</TABLE>\r");
    // No temporary or leftover file from the save may remain beside the results.
    EXPECT_TRUE(QDir(dir.path()).entryList({"*ZTemp*", "*.tmp", "*.new"}).isEmpty());
  }
}

TEST_F(ChopFiles, AFailedSegmentStopsTheSaveAndNoTableAppears) {
  const QImage loaded = Loaded(PhotoLikePicture(60, 30), QStringLiteral("photo.bmp"));
  CutList columns, rows;
  columns.Reset(60);
  rows.Reset(30);
  // Cuts at 20 and 40 plus the width make three one-row segments; R1C2 is the second.
  columns.Toggle(20);
  columns.Toggle(40);
  const ChopNames names = *ChopNamesFor(In("cut.bmp"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("cutR1C2.bmp"));  // a folder where a segment goes
  // The save stops at the first segment that fails: R1C1 exists, R1C3 is never tried and no table
  // is written.
  const ChopSaveResult saved = SaveChop(loaded, columns, rows, names);
  EXPECT_EQ(saved.failure, ChopSaveResult::SegmentNotWritten);
  EXPECT_EQ(saved.failedPath, names.SegmentPath(1, 2));
  EXPECT_EQ(saved.reason, QStringLiteral("There is a folder of that name."));
  EXPECT_EQ(saved.written, QStringList{names.SegmentPath(1, 1)});
  EXPECT_FALSE(QFile::exists(names.htmlPath));
  EXPECT_FALSE(QFile::exists(names.SegmentPath(1, 3)));

  ASSERT_TRUE(QDir(dir.path()).mkdir("other.htm"));  // the table cannot be made: nothing is
  const ChopSaveResult refused = SaveChop(loaded, columns, rows, *ChopNamesFor(In("other.jpg")));
  EXPECT_EQ(refused.failure, ChopSaveResult::HtmlNotCreated);
  // The table is created before any segment, so when it cannot be, not even the first segment is
  // written.
  EXPECT_TRUE(refused.written.isEmpty());
  EXPECT_FALSE(QFile::exists(In("otherR1C1.jpg")));
}

TEST_F(ChopFiles, ExistingFilesAreOnlyThoseTheSaveWouldReplace) {
  const ChopNames names = *ChopNamesFor(In("photo.jpg"));
  ASSERT_TRUE(WriteBytes(In("photoRed.jpg"), "x"));   // begins like a segment, is none
  ASSERT_TRUE(WriteBytes(In("photoR3C1.jpg"), "x"));  // a segment of a larger grid
  // Only files that a 2 by 2 save into this base would write count.
  EXPECT_TRUE(ExistingChopFiles(names, 2, 2).isEmpty());
  ASSERT_TRUE(WriteBytes(In("photo.htm"), "x"));
  ASSERT_TRUE(WriteBytes(In("photoR2C2.jpg"), "x"));
  // Segments are listed before the table.
  EXPECT_EQ(ExistingChopFiles(names, 2, 2), (QStringList{names.SegmentPath(2, 2), names.htmlPath}));
}

}  // namespace
