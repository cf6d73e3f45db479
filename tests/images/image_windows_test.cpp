// The size finder, the converter and the display page, driven through their controls.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QUrl>

#include "image_test_support.h"
#include "images/ImageConvert.h"
#include "images/ImageDisplay.h"
#include "images/ImageSizes.h"
#include "images/bmp_codec.h"
#include "images/image_page.h"
#include "images/image_writer.h"
#include "tests/support/photo_picture.h"
#include "tests/support/window_fixture.h"

using namespace platform;

namespace {

// Drives three windows through their buttons: the size finder foAImageSize, the converter
// foBConvertImage and the display page foCShowImages. They are reached through WindowTest, whose
// dialogs, shell, screen, application and tempDir members the tests use. Each test queues the
// answers the open, save and message dialogs will give, clicks a button, then checks the edit
// fields, the files written and the record of what was asked in dialogs.asked. ImageWindowTest
// adds helpers that write pictures or raw bytes under the temporary directory, creating parent
// folders first, and one that finds the last message shown. DisplayPageTest also points the page's
// program and cache folders into the temporary directory.
class ImageWindowTest : public WindowTest {
 protected:
  QString Path(const QString& name) const { return tempDir.filePath(name); }
  // The path is returned even if writing failed. EXPECT_TRUE records the failure without stopping
  // the test.
  QString Make(const QString& name, const QImage& picture) {
    QDir().mkpath(QFileInfo(Path(name)).absolutePath());
    EXPECT_TRUE(WriteImageFile(picture, Path(name)));
    return Path(name);
  }
  QString MakeBytes(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(Path(name)).absolutePath());
    EXPECT_TRUE(WriteBytes(Path(name), bytes));
    return Path(name);
  }
  // Walks dialogs.asked from the newest entry back, skipping open and save dialogs. It returns
  // nullptr if no message was shown.
  const FakeDialogs::Asked* LastMessage() const {
    for (auto it = dialogs.asked.rbegin(); it != dialogs.asked.rend(); ++it)
      if (it->kind == FakeDialogs::Asked::Message) return &*it;
    return nullptr;
  }
};

// The 100 x 100 screen has no colour table, and the expected sizes are the image descriptor's, not
// the screen's.
QByteArray Gif(uint16_t w, uint16_t h) {
  QByteArray b("GIF89a");
  Le16(b, 100), Le16(b, 100);
  b.append("\0\0\0\x21\xFE\x02,,\0\x2C", 10);  // a comment holding the separator byte first
  Le16(b, 0), Le16(b, 0), Le16(b, w), Le16(b, h);
  return b.append("\0\x02\x02\x44\x01\0\x3B", 7);
}

// ---- size finder

TEST_F(ImageWindowTest, SizeFinderShowsSizesOrSaysItCannot) {
  // cannot says whether a message is expected. The cases cover an uppercase JPG, a .jpeg, a
  // 24-byte PNG header 70000 wide, a truncated GIF, an unsupported .tif, an empty extension, and a
  // dot only in a folder name. That last one gives empty fields but no message.
  const struct {
    QString path;
    const char* width;
    const char* height;
    bool cannot;  // "Image cannot be determined"
  } cases[] = {
      {Make("PHOTO.JPG", PhotoLikePicture(64, 48)), "64", "48", false},
      {MakeBytes("photo.jpeg", FileBytes(Path("PHOTO.JPG"))), "64", "48", false},
      {MakeBytes("anim.gif", Gif(88, 31)), "88", "31", false},
      {MakeBytes("wide.png",
                 QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\x01\x11\x70\0\0\0\x05", 24)),
       "70000", "5", false},
      {Make("pic.bmp", PhotoLikePicture(7, 3)), "7", "3", false},
      {MakeBytes("broken.gif", Gif(88, 31).left(20)), "", "", true},
      {MakeBytes("scan.tif", "II*\0"), "", "", true},
      {MakeBytes("ends.", "x"), "", "", true},
      {MakeBytes("my.pictures/noextension", "x"), "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    dialogs.asked.clear();
    // Stale text shows that each selection rewrites the width field, and empties it when no size
    // is found.
    foAImageSize->edAWidth->setText(QStringLiteral("stale"));
    dialogs.QueueOpen({c.path});
    Click(foAImageSize->buASelectFile);
    EXPECT_EQ(foAImageSize->edAFilename->text(), QDir::toNativeSeparators(c.path));
    EXPECT_EQ(foAImageSize->edAWidth->text(), QLatin1String(c.width));
    EXPECT_EQ(foAImageSize->edAHeight->text(), QLatin1String(c.height));
    const auto* message = LastMessage();
    EXPECT_EQ(message != nullptr, c.cannot);
    if (message) {
      EXPECT_EQ(message->title, QStringLiteral("Image cannot be determined"));
      EXPECT_EQ(message->text, QDir::toNativeSeparators(c.path));
    }
  }
  // asked is cleared on every pass, so front() is the last case's open dialog. It must offer a
  // preview and begin its filter with the listed kinds.
  EXPECT_TRUE(dialogs.asked.front().open.preview);
  EXPECT_TRUE(dialogs.asked.front().open.filter.startsWith(
      QLatin1String("JPEG,GIF,PNG (*.jpg;*.jpeg;*.gif;*.png)|")));
}

TEST_F(ImageWindowTest, SizeFinderNamesTheFileAndTheReasonOfAnError) {
  // GIF bytes under a .jpg name are read as a JPEG, so the JPEG reader's reason appears.
  const QString bad = MakeBytes("not a photo.jpg", "GIF89a, in fact");
  dialogs.QueueOpen({bad});
  Click(foAImageSize->buASelectFile);
  const auto* message = LastMessage();
  ASSERT_NE(message, nullptr);
  // The message starts with the native path and then carries the reader's reason.
  EXPECT_TRUE(message->text.startsWith(QDir::toNativeSeparators(bad)))
      << message->text.toStdString();
  EXPECT_TRUE(message->text.contains(QLatin1String("Not a JPEG file")))
      << message->text.toStdString();
  EXPECT_TRUE(foAImageSize->edAWidth->text().isEmpty());
}

// ---- converter

TEST_F(ImageWindowTest, ConverterTurnsBmpIntoJpegWithItsDialogs) {
  const QString in = Make("in.bmp", PhotoLikePicture(640, 480));
  // The dot in the folder name checks that only the file name is judged. The folder is made, since
  // the converter does not make it.
  const QString out = Path("photos.2024/out.jpg");
  QDir().mkpath(Path("photos.2024"));
  dialogs.QueueOpen({in});
  dialogs.QueueSave(out);
  Click(foBConvertImage->buBBMPtoJPEG);
  EXPECT_EQ(LastMessage(), nullptr);
  QImageReader reader(out);
  EXPECT_EQ(reader.format(), QByteArray("jpeg"));
  EXPECT_EQ(reader.size(), QSize(640, 480));
  // Exactly an open and a save dialog are asked, in the order queued, and no message is shown.
  ASSERT_EQ(dialogs.asked.size(), 2u);
  EXPECT_EQ(dialogs.asked[0].open.title, QStringLiteral("Open input bitmap BMP file"));
  EXPECT_EQ(dialogs.asked[0].open.filter, QStringLiteral("Bitmap (*.bmp)|*.bmp"));
  EXPECT_EQ(dialogs.asked[0].open.defaultExt, QStringLiteral(".bmp"));
  EXPECT_EQ(dialogs.asked[1].save.title, QStringLiteral("File for created JPEG image"));
  EXPECT_EQ(dialogs.asked[1].save.filter, QStringLiteral("JPG (*.jpg)|*.jpg"));
  EXPECT_EQ(dialogs.asked[1].save.defaultExt, QStringLiteral("jpg"));
  EXPECT_TRUE(dialogs.asked[1].save.overwritePrompt);
}

TEST_F(ImageWindowTest, ConverterTurnsJpegIntoBmpOf24Or8Bits) {
  const QString in = Make("in.jpg", PhotoLikePicture(640, 480));
  // The screen's bits per pixel chooses the BMP depth. Offsets 18, 22, 28 and 46 are width,
  // height, bits per pixel and the palette's colour count.
  for (int screenBits : {24, 8}) {
    SCOPED_TRACE(screenBits);
    screen.bitsPerPixel = screenBits;
    const QString out = Path(QStringLiteral("out%1.bmp").arg(screenBits));
    dialogs.QueueOpen({in});
    dialogs.QueueSave(out);
    Click(foBConvertImage->buBJPEGtoBMP);
    const QByteArray bmp = FileBytes(out);
    ASSERT_GT(bmp.size(), 54);
    EXPECT_EQ(qFromLittleEndian<int32_t>(bmp.constData() + 18), 640);
    EXPECT_EQ(qFromLittleEndian<int32_t>(bmp.constData() + 22), 480);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(bmp.constData() + 28), screenBits);
    if (screenBits == 8) {
      EXPECT_LE(qFromLittleEndian<uint32_t>(bmp.constData() + 46), 236u);
    }
  }
  // asked is not cleared in the loop, so entries 0 and 1 come from the 24-bit pass.
  EXPECT_EQ(dialogs.asked[0].open.filter,
            QStringLiteral("JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg"));
  EXPECT_EQ(dialogs.asked[0].open.defaultExt, QStringLiteral("jpg"));
  EXPECT_EQ(dialogs.asked[1].save.title, QStringLiteral("File for created bitmap BMP image"));
  // Unlike the JPEG save, the BMP save dialog does not prompt before overwriting.
  EXPECT_FALSE(dialogs.asked[1].save.overwritePrompt);
}

TEST_F(ImageWindowTest, ConverterRefusesTwoDotsInTheNameOnly) {
  const QString in = Make("in.bmp", PhotoLikePicture(8, 8));
  QDir().mkpath(Path(".cache"));
  // photo.old.jpg has two dots in the file name and is refused. .cache/photo.jpg has one dot in
  // the name and one in the folder, and is written.
  for (const QString& out : {Path("photo.old.jpg"), Path(".cache/photo.jpg")}) {
    dialogs.asked.clear();
    dialogs.QueueOpen({in});
    dialogs.QueueSave(out);
    Click(foBConvertImage->buBBMPtoJPEG);
    const bool refused = out.endsWith(QLatin1String("old.jpg"));
    EXPECT_EQ(QFile::exists(out), !refused) << out.toStdString();
    const auto* message = LastMessage();
    EXPECT_EQ(message != nullptr, refused);
    if (message) {
      EXPECT_EQ(message->title, QStringLiteral("Invalid file name"));
      EXPECT_EQ(message->text, QDir::toNativeSeparators(out));
    }
  }
}

TEST_F(ImageWindowTest, ConverterCancelWritesNothing) {
  const QString in = Make("in.bmp", PhotoLikePicture(8, 8));
  // The first click cancels the open dialog. The second opens a file and then cancels the save.
  dialogs.QueueCancel();
  Click(foBConvertImage->buBBMPtoJPEG);
  dialogs.QueueOpen({in});
  dialogs.QueueCancel();
  Click(foBConvertImage->buBBMPtoJPEG);
  EXPECT_EQ(LastMessage(), nullptr);
  // Only the input remains in the directory, and no message was shown.
  EXPECT_EQ(QDir(tempDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("in.bmp")});
}

TEST_F(ImageWindowTest, ConverterSaysWhatWentWrong) {
  const QString jpeg = Make("in.jpg", PhotoLikePicture(64, 64));
  const QByteArray bytes = FileBytes(jpeg);
  const QString cut = MakeBytes("cut.jpg", bytes.left(bytes.size() / 2));
  const struct {
    QString in;
    QString out;
    const char* caption;
    const char* says;
  } cases[] = {
      {cut, Path("cut.bmp"), "Damaged picture", "damaged or missing"},
      {Path("in.bmp"), Path("x.bmp"), "Tessary", "Not a JPEG file"},
      {jpeg, Path("gone/x.bmp"), "Tessary", "does not exist"},
  };
  // This is written after the case table holds its paths but before the loop, so it comes too late
  // to affect the table.
  MakeBytes("in.bmp", "BM not really");
  for (const auto& c : cases) {
    dialogs.QueueOpen({c.in});
    dialogs.QueueSave(c.out);
    Click(foBConvertImage->buBJPEGtoBMP);
    const auto* message = LastMessage();
    ASSERT_NE(message, nullptr) << c.says;
    EXPECT_EQ(message->title, QLatin1String(c.caption));
    EXPECT_TRUE(message->text.contains(QLatin1String(c.says))) << message->text.toStdString();
  }
  EXPECT_TRUE(QFile::exists(Path("cut.bmp")));  // what could be read is kept
  // Neither the BMP-named input nor the missing folder leaves an x.bmp behind.
  EXPECT_FALSE(QFile::exists(Path("x.bmp")));
}

// ---- display page

TEST(DisplayPageFolder, EndsInOneSeparatorAlsoAtTheRoot) {
  // The file name is removed but the separator is kept, so the root gives "/".
  EXPECT_EQ(PageFolder(QStringLiteral("/home/me/web/a.gif")), QStringLiteral("/home/me/web/"));
  EXPECT_EQ(PageFolder(QStringLiteral("/a.gif")), QStringLiteral("/"));
}

class DisplayPageTest : public ImageWindowTest {
 protected:
  void SetUp() override {
    ImageWindowTest::SetUp();
    foCShowImages->ProgramFolder = Path("program");
    // The cache folder is not created here. The fallback test relies on the page writer making it.
    foCShowImages->CacheFolder = Path("cache");
    QDir().mkpath(Path("program"));
  }
  // The page must start with a UTF-8 byte order mark and end with a CRLF. Splitting on CRLF after
  // the mark leaves one empty string at the end.
  QStringList PageLines(const QString& path) {
    QByteArray bytes = FileBytes(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("</HTML>\r\n"));
    return QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
  }
};

TEST_F(DisplayPageTest, WritesThePageLineByLineAndOpensIt) {
  // Padding to 1234 bytes changes the shown file size while the header still gives 88 x 31.
  const QString gif = MakeBytes("web/a.gif", Gif(88, 31).leftJustified(1234, '\0'));
  const QString png = Make("web/PIC.PNG", PhotoLikePicture(5, 4));
  const QString other = MakeBytes("web/notes.txt", "hello");
  // notes.txt is not a picture, yet it gets a line with width 0 and height 0 rather than an error.
  dialogs.QueueOpen({gif, png, other});
  Click(foCShowImages->buCSelectFiles);
  const QString page = Path("program/TessaryImages.htm");
  ASSERT_EQ(shell.opened, QStringList{page});
  EXPECT_TRUE(foCShowImages->PageExists);
  EXPECT_EQ(foCShowImages->PagePath, page);
  // The heading shows the native folder path, while image sources are fully encoded file URLs
  // ending in a slash.
  const QString folder = QDir::toNativeSeparators(Path("web") + QLatin1Char('/'));
  const QString url =
      QUrl::fromLocalFile(Path("web")).toString(QUrl::FullyEncoded) + QLatin1Char('/');
  const QStringList expected = {
      QStringLiteral("<HTML>"),
      QStringLiteral("<HEAD>"),
      QStringLiteral("<TITLE>Display images</TITLE>"),
      QStringLiteral("</HEAD>"),
      QStringLiteral("<BODY>"),
      QStringLiteral("<CENTER>"),
      QStringLiteral("<H1>Images from</H1>"),
      QStringLiteral("<H2>") + folder + QStringLiteral("</H2>"),
      QStringLiteral("</CENTER>"),
      QStringLiteral("<IMG SRC=\"%1a.gif\">").arg(url),
      QStringLiteral("<PRE>a.gif      Width 88    Height 31    File Size 1234</PRE>"),
      QStringLiteral("<IMG SRC=\"%1PIC.PNG\">").arg(url),
      QStringLiteral("<PRE>PIC.PNG      Width 5    Height 4    File Size %1</PRE>")
          .arg(QFileInfo(png).size()),
      QStringLiteral("<IMG SRC=\"%1notes.txt\">").arg(url),
      QStringLiteral("<PRE>notes.txt      Width 0    Height 0    File Size 5</PRE>"),
      QStringLiteral("</BODY>"),
      QStringLiteral("</HTML>"),
      QString(),
  };
  EXPECT_EQ(PageLines(page), expected);
  EXPECT_EQ(dialogs.asked[0].open.title, QStringLiteral("Select image files to display"));
  EXPECT_TRUE(dialogs.asked[0].open.multiSelect);
  EXPECT_EQ(dialogs.asked[0].open.defaultExt, QStringLiteral("jpg"));
}

TEST_F(DisplayPageTest, NamesCannotBreakThePage) {
  const QString name = QStringLiteral("a b#1%2&amp;<x>\"q'\u00FC\u65E5.png");
  const QString png = Make(name, PhotoLikePicture(3, 2));
  dialogs.QueueOpen({png});
  Click(foCShowImages->buCSelectFiles);
  const QStringList lines = PageLines(foCShowImages->PagePath);
  // lines[9] is the first IMG line. mid(10, size - 12) strips the 10 characters of <IMG SRC=" and
  // the closing "> to leave the URL, which may hold no space, <, >, " or #.
  const QString source = lines[9];
  EXPECT_FALSE(
      source.mid(10, source.size() - 12).contains(QRegularExpression(QStringLiteral("[ <>\"#]"))))
      << source.toStdString();
  // # becomes %23, and the & of the name's &amp; is escaped, giving &amp;amp;.
  EXPECT_TRUE(source.contains(QLatin1String("%23")) && source.contains(QLatin1String("&amp;amp;")))
      << source.toStdString();
  // The caption escapes &, < > and " as entities but leaves the apostrophe and non-ASCII
  // characters as they are.
  EXPECT_EQ(
      lines[10],
      QStringLiteral(
          "<PRE>a b#1%2&amp;amp;&lt;x&gt;&quot;q'\u00FC\u65E5.png      Width 3    Height 2    File Size %1</PRE>")
          .arg(QFileInfo(png).size()));
}

TEST_F(DisplayPageTest, AnUnwritableProgramFolderSendsThePageToTheCache) {
  // No folder can be made below a regular file, so the page goes to the cache folder.
  foCShowImages->ProgramFolder = Path("a-file/below");  // cannot exist
  MakeBytes("a-file", "x");
  dialogs.QueueOpen({Make("p.png", PhotoLikePicture(3, 3))});
  Click(foCShowImages->buCSelectFiles);
  EXPECT_EQ(shell.opened, QStringList{Path("cache/TessaryImages.htm")});
  EXPECT_TRUE(QFile::exists(Path("cache/TessaryImages.htm")));

  // With both folders unwritable, a message names the page path and nothing new is opened.
  foCShowImages->CacheFolder = Path("a-file/cache");
  dialogs.QueueOpen({Path("p.png")});
  Click(foCShowImages->buCSelectFiles);
  const auto* message = LastMessage();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->title, QStringLiteral("No images selected"));
  EXPECT_EQ(message->text, QStringLiteral("Cannot create temporary file ") +
                               QDir::toNativeSeparators(Path("a-file/cache/TessaryImages.htm")));
  EXPECT_EQ(shell.opened.size(), 1);
}

TEST_F(DisplayPageTest, AnUnreadableImageLeavesThePageAsItWas) {
  // A .jpg the JPEG reader rejects stops the page: nothing is written or opened, and PageExists
  // stays false.
  dialogs.QueueOpen({MakeBytes("bad.jpg", "not a jpeg at all")});
  Click(foCShowImages->buCSelectFiles);
  const auto* message = LastMessage();
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->text.contains(QLatin1String("bad.jpg")));
  EXPECT_TRUE(shell.opened.isEmpty());
  EXPECT_FALSE(foCShowImages->PageExists);
  EXPECT_FALSE(QFile::exists(Path("program/TessaryImages.htm")));
}

TEST_F(DisplayPageTest, LeavingAsksOnceWhetherToKeepThePage) {
  const QString png = Make("p.png", PhotoLikePicture(3, 3));
  dialogs.QueueOpen({png});
  Click(foCShowImages->buCSelectFiles);
  dialogs.QueueOpen({png});
  Click(foCShowImages->buCSelectFiles);
  dialogs.asked.clear();
  // Two pages were written, yet leaving asks once. Answering No deletes the page and clears
  // PageExists.
  dialogs.QueueMessage(MessageResult::No);
  Click(foCShowImages->buCMainMEnu);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Save temporary file ?"));
  EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("Save temporary file ") +
                                       QDir::toNativeSeparators(Path("program/TessaryImages.htm")) +
                                       QStringLiteral(" ?"));
  EXPECT_EQ(dialogs.asked[0].buttons, MessageButtons::YesNo);
  EXPECT_FALSE(QFile::exists(Path("program/TessaryImages.htm")));
  EXPECT_FALSE(foCShowImages->PageExists);

  // Yes keeps the page; Quit without a new page asks nothing.
  dialogs.QueueOpen({png});
  Click(foCShowImages->buCSelectFiles);
  dialogs.asked.clear();
  dialogs.QueueMessage(MessageResult::Yes);
  // Yes keeps the page. The following Quit, with no new page, asks nothing.
  Click(foCShowImages->buCQuit);
  EXPECT_EQ(dialogs.asked.size(), 1u);
  EXPECT_TRUE(QFile::exists(Path("program/TessaryImages.htm")));
  dialogs.asked.clear();
  Click(foCShowImages->buCQuit);
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(application.terminations, 2);
}

}  // namespace
