#pragma once
// The image display page: an HTML page that shows picked images, each with its name, pixel
// size and file size. The lines are the page's classic ones, ending in carriage return and
// line feed, after a UTF-8 byte-order mark. Image sources are file: URLs with reserved
// characters escaped, and names shown in the text are HTML-escaped, so no file name can
// break or inject into the page.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct PageImage {
  QString path;  // full path of the picked file
  uint32_t width = 0;
  uint32_t height = 0;
  QString fileSize;  // bytes in decimal, or empty when the file cannot be found
};

// Size and file size of a picked file: sizes by extension (".jpg", ".jpeg", ".gif", ".png",
// any case; others 0 by 0). Throws ImageError where the JPEG or PNG reader does.
PageImage DescribeImage(const QString& path);

// The folder of a picked file, with one trailing separator: "/home/me/pics/" for a file in
// it, "/" (or "C:/") for a file at the root of a drive.
QString PageFolder(const QString& pickedFile);

// The whole page for images from one folder (shown as given, with its trailing separator).
QByteArray ImagePage(const QString& folder, const QList<PageImage>& images);
