/*
 * Builds the HTML page that lists picked images. DescribeImage records each file's byte count and,
 * for the four extensions that get a header read, its pixel size. PageFolder gives the folder for
 * the heading. ImagePage joins the fixed heading lines, two lines per image and the closing tags
 * into UTF-8 bytes.
 */
#include "images/image_page.h"

#include <QFileInfo>
#include <QUrl>

#include "images/image_headers.h"
#include "images/output_name.h"

PageImage DescribeImage(const QString& path) {
  PageImage image{path, 0, 0, {}};
  const QFileInfo info(path);
  // A missing file keeps fileSize empty, and the page then shows nothing after "File Size".
  if (info.exists()) image.fileSize = QString::number(info.size());
  const QString extension = LowerExtension(path);
  // This test guards the call on the next line, since SizeReaderForExtension gives nullptr for
  // other extensions; bmp, ico, emf and wmf files have readers but stay 0 by 0 here.
  const bool known = extension == QLatin1String("jpg") || extension == QLatin1String("jpeg") ||
                     extension == QLatin1String("gif") || extension == QLatin1String("png");
  if (known) {
    const ImageSize size = SizeReaderForExtension(extension)(path);
    image.width = size.width;
    image.height = size.height;
  }
  return image;
}

QString PageFolder(const QString& pickedFile) {
  const QString folder = QFileInfo(pickedFile).absolutePath();
  // absolutePath ends in a separator only at a root, so the test avoids "//":
  // "/home/me/pics/a.png" gives "/home/me/pics", then "/home/me/pics/".
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QByteArray ImagePage(const QString& folder, const QList<PageImage>& images) {
  QStringList lines = {
      QStringLiteral("<HTML>"),
      QStringLiteral("<HEAD>"),
      QStringLiteral("<TITLE>Display images</TITLE>"),
      QStringLiteral("</HEAD>"),
      QStringLiteral("<BODY>"),
      QStringLiteral("<CENTER>"),
      QStringLiteral("<H1>Images from</H1>"),
      QStringLiteral("<H2>") + folder.toHtmlEscaped() + QStringLiteral("</H2>"),
      QStringLiteral("</CENTER>"),
  };
  for (const PageImage& image : images) {
    // A URL may hold "&" (as in "&lt;"), so it is escaped for the attribute too.
    const QString source = QString::fromLatin1(QUrl::fromLocalFile(image.path).toEncoded());
    lines << QStringLiteral("<IMG SRC=\"%1\">").arg(source.toHtmlEscaped());
    // One arg() for all, so that a "%1" in a file name is never taken for a place holder.
    lines << QStringLiteral("<PRE>%1      Width %2    Height %3    File Size %4</PRE>")
                 .arg(FileNameOf(image.path).toHtmlEscaped(), QString::number(image.width),
                      QString::number(image.height), image.fileSize);
  }
  lines << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
  // The final "\r\n" means the "</HTML>" line also ends in carriage return and line feed, like
  // every other line.
  return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}
