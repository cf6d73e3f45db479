// The display page in a real browser: headless Chromium's screenshot of a written page shows
// each picture at its size with its colours, whatever characters the file names hold.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "image_test_support.h"
#include "images/image_page.h"
#include "images/image_writer.h"

namespace {

// Checks the display page in a real browser. Three single-colour pictures are written into a
// folder whose name holds a space and #, and their file names hold #, %, &, quotes, angle brackets
// and non-Latin characters. ImagePage builds the page from their DescribeImage records, and
// headless Chromium screenshots it. Shown pairs each file name with the size and colour it was
// drawn at. Where finds that colour's bounding box in the screenshot, and the box must equal the
// drawn size. The test is skipped where no chromium executable is found.
struct Shown {
  QString name;
  QSize size;
  QRgb colour;
};

// The bounding box of the pixels near a colour.
QRect Where(const QImage& shot, QRgb colour, int tolerance) {
  // An empty QRect united with a one-pixel rect becomes that pixel, so the box grows to cover
  // every match. With no match the box stays empty, its size is 0 x 0, and the size check fails.
  QRect box;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb p = shot.pixel(x, y);
      // Each of the three channels must lie within the tolerance, and alpha is not compared. A
      // tolerance of 0 demands the exact colour.
      if (std::abs(qRed(p) - qRed(colour)) <= tolerance &&
          std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
          std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
        box |= QRect(x, y, 1, 1);
    }
  return box;
}

TEST(DisplayPageInABrowser, ShowsEveryPictureAtItsSizeAndColour) {
  const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed";
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("web pics #1"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // Pure red, green and blue differ by 255 in some channel, so at tolerance 12 one picture's
  // pixels can never be taken for another's.
  const Shown pictures[] = {
      {QStringLiteral("red square #1 100%.png"), {40, 30}, qRgb(255, 0, 0)},
      {QStringLiteral("green & <b> 'q' \"d\".gif"), {25, 50}, qRgb(0, 255, 0)},
      {QStringLiteral("blue \u65E5\u672C \u00E9t\u00E9.jpg"), {60, 20}, qRgb(0, 0, 255)},
  };
  QList<PageImage> images;
  for (const Shown& p : pictures) {
    const QString path = folder + QLatin1Char('/') + p.name;
    QImage picture(p.size, QImage::Format_RGB32);
    picture.fill(p.colour);
    if (path.endsWith(QLatin1String(".gif"))) {
      // Qt writes no GIF: ImageMagick makes it from a PNG.
      const QString png = dir.filePath(QStringLiteral("green.png"));
      ASSERT_TRUE(picture.save(png));
      ASSERT_TRUE(RunTool(QStringLiteral("convert"), {png, path}));
    } else {
      ASSERT_TRUE(WriteImageFile(picture, path));
    }
    // The width is compared as uint32_t, the type of PageImage's width field.
    images << DescribeImage(path);
    EXPECT_EQ(images.last().width, uint32_t(p.size.width()));
  }
  const QString page = dir.filePath(QStringLiteral("page.htm"));
  // The folder is given with native separators and a trailing separator, the form the page prints
  // in its heading.
  ASSERT_TRUE(
      WriteBytes(page, ImagePage(QDir::toNativeSeparators(folder + QLatin1Char('/')), images)));

  const QString shot = dir.filePath(QStringLiteral("shot.png"));
  QProcess browser;
  // A device scale factor of 1 makes one page pixel one screenshot pixel, so the measured boxes
  // can match the drawn sizes. The profile lives in the temporary directory, and the window size
  // sets the screenshot to 800 x 600. The other flags turn off first-run, sync, component updates
  // and background networking.
  browser.start(
      chromium,
      {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
       QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"),
       QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
       QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
       QStringLiteral("--force-device-scale-factor=1"),
       QStringLiteral("--user-data-dir=") + dir.filePath(QStringLiteral("profile")),
       QStringLiteral("--screenshot=") + shot, QStringLiteral("--window-size=800,600"),
       QUrl::fromLocalFile(page).toString()});
  // The browser gets up to 90 seconds. If no screenshot can be loaded, its standard error is
  // printed with the failure.
  ASSERT_TRUE(browser.waitForFinished(90000));
  const QImage screenshot(shot);
  ASSERT_FALSE(screenshot.isNull()) << browser.readAllStandardError().toStdString();

  for (const Shown& p : pictures) {
    SCOPED_TRACE(p.name.toStdString());
    // JPEG compression shifts colours slightly, so the .jpg gets a tolerance of 12 while the PNG
    // and GIF must match exactly.
    const QRect box = Where(screenshot, p.colour, p.name.endsWith(QLatin1String(".jpg")) ? 12 : 0);
    EXPECT_EQ(box.size(), p.size);
    // Filled throughout: a picture, not a broken-image icon of the same colour.
    EXPECT_EQ(Where(screenshot.copy(box), p.colour, 12).size(), p.size);
  }
}

}  // namespace
