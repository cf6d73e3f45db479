// The chopper's table in a real browser: headless Chromium shows the written .htm, and the
// segments it puts together must be the picture, pixel for pixel, with no gap or shift, from
// a folder whose name needs escaping in a URL.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "images/chop_files.h"
#include "images/image_writer.h"
#include "tests/images/image_test_support.h"
#include "tests/support/photo_picture.h"

namespace {

// Chromium's screenshot of a page, or a null picture.
QImage Screenshot(const QString& page, const QString& folder, QSize window) {
  const QString shot = folder + QStringLiteral("/shot.png");
  QProcess chromium;
  chromium.start(
      QStringLiteral("chromium"),
      {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
       "--disable-background-networking", "--disable-component-update", "--disable-sync",
       "--hide-scrollbars", "--force-device-scale-factor=1", "--force-color-profile=srgb",
       "--user-data-dir=" + folder + "/profile", "--screenshot=" + shot,
       QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height()),
       QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded)});
  if (!chromium.waitForFinished(120000)) chromium.kill();
  return QImage(shot).convertToFormat(QImage::Format_RGB888);
}

// Where the picture lies in the screenshot: the offset at which every pixel matches.
std::optional<QPoint> FindPicture(const QImage& shot, const QImage& picture) {
  for (int dy = 0; dy + picture.height() <= shot.height() && dy < 40; ++dy)
    for (int dx = 0; dx + picture.width() <= shot.width() && dx < 40; ++dx)
      if (shot.copy(dx, dy, picture.width(), picture.height()) == picture) return QPoint(dx, dy);
  return std::nullopt;
}

TEST(ChopInBrowser, TheTableRebuildsThePicturePixelForPixel) {
  ASSERT_FALSE(QStandardPaths::findExecutable("chromium").isEmpty())
      << "chromium is not installed (run scripts/install-deps.sh)";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.filePath(QStringLiteral("my pics #1 & 50% %3F ?x=\"y\""));
  ASSERT_TRUE(QDir().mkpath(folder));

  const QImage photo = PhotoLikePicture(311, 207);
  ASSERT_TRUE(WriteImageFile(photo, folder + "/photo.bmp"));
  const QImage loaded = LoadChopPicture(folder + "/photo.bmp");
  CutList columns, rows;
  columns.Reset(311);
  rows.Reset(207);
  for (int x : {1, 37, 38, 120, 251, 310}) columns.Toggle(x);  // one-pixel columns too
  for (int y : {13, 150, 151, 206}) rows.Toggle(y);
  const ChopNames names = *ChopNamesFor(folder + "/chopped.bmp");
  const ChopSaveResult saved = SaveChop(loaded, columns, rows, names);
  ASSERT_TRUE(saved) << saved.reason.toStdString();
  ASSERT_EQ(saved.written.size(), 7 * 5);

  const QImage shot = Screenshot(names.htmlPath, dir.path(), QSize(400, 300));
  ASSERT_FALSE(shot.isNull()) << "Chromium made no screenshot";
  const std::optional<QPoint> at = FindPicture(shot, photo.convertToFormat(QImage::Format_RGB888));
  EXPECT_TRUE(at) << "the picture is not in the screenshot whole (saved in "
                  << dir.path().toStdString() << ")";
  if (!at) dir.setAutoRemove(false);
}

}  // namespace
