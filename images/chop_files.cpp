/*
 * Loads a BMP or JPEG picture for cutting, names the segment files, and writes the segments with
 * an HTML table that reassembles them. Loading lets the decoder fill rows of a picture allocated
 * one pixel wider and higher, whose extra column and row stay white. SaveChop opens the table's
 * QSaveFile first, writes every segment through one FileBatch straight from the picture's rows,
 * commits the batch, and only then builds and commits the table.
 */
#include "images/chop_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <cstring>

#include "images/bmp_codec.h"
#include "images/image_writer.h"
#include "images/jpeg_codec.h"
#include "images/output_name.h"
#include "images/picture.h"

namespace {

// The picture with room for the extra column and row, which are white.
QImage NewChopPicture(int width, int height) {
  // The cut limit is checked before CheckPictureSize and any allocation; a width of exactly 65535
  // passes.
  if (width > kMaxCutPosition || height > kMaxCutPosition)
    throw ImageError(QStringLiteral("The picture is %1 x %2 pixels; pictures up to %3 pixels wide "
                                    "and %3 pixels high can be cut.")
                         .arg(width)
                         .arg(height)
                         .arg(kMaxCutPosition));
  CheckPictureSize(width, height);
  QImage image = AllocatePicture(width + 1, height + 1, QImage::Format_BGR888);
  // The extra pixel of each row starts at byte width * 3: for width 10, bytes 30 to 32 become
  // white.
  for (int y = 0; y < height; ++y) std::memset(image.scanLine(y) + size_t(width) * 3, 0xFF, 3);
  std::memset(image.scanLine(height), 0xFF, size_t(width + 1) * 3);
  return image;
}

// Decoded rows go straight into their place in the picture.
class ChopSink : public JpegRowSink {
 public:
  // Row uses the picture allocated here; the colour list is unused because Bgr rows are asked for.
  void Start(int width, int height, const QList<QRgb>&) override {
    image = NewChopPicture(width, height);
  }
  // Decoded bytes fill only the first width * 3 bytes of a line, so the white extra pixel
  // survives.
  uchar* Row(int y) override { return image.scanLine(y); }
  QImage image;
};

QImage LoadBmp(QFile& file) {
  BmpRowReader rows(file);
  const BmpHeader h = rows.Header();
  QImage image = NewChopPicture(h.width, h.height);
  // Run-length data is decoded whole after seeking back to the start, past which the row reader
  // has already read; a damaged picture is refused.
  if (BmpRowReader::RunLengths(h)) {
    file.seek(0);
    const DecodedPicture whole = DecodeBmp(file);
    if (whole.damaged) throw ImageError(whole.damage);
    // DecodeBmp gives a picture of the file's own width, so each row is copied into the wider
    // line, leaving its last pixel white.
    for (int y = 0; y < h.height; ++y)
      std::memcpy(image.scanLine(y), whole.image.constScanLine(y), size_t(h.width) * 3);
    return image;
  }
  for (int i = 0; i < h.height; ++i) {  // in the order the rows are stored
    // For a bottom-up file 3 rows high, i = 0, 1, 2 gives y = 2, 1, 0.
    const int y = h.topDown ? i : h.height - 1 - i;
    rows.ReadRow(y, image.scanLine(y));
  }
  return image;
}

QImage LoadJpeg(QFile& file) {
  ChopSink sink;
  const JpegDamage damage = DecodeJpegRows(file, JpegPixels::Bgr, sink);
  if (damage.damaged) throw ImageError(damage.damage);
  return sink.image;
}

QByteArray Line(const QString& text) { return (text + QStringLiteral("\r\n")).toUtf8(); }

// One segment's file, its rows taken from the picture where they are.
void WriteSegment(const QImage& picture, const QRect& segment, bool jpeg, QIODevice& out) {
  // A segment starting at x = 100 starts 300 bytes into a BGR888 line; row(y) points into the
  // picture itself.
  const int left = segment.left() * 3;
  auto row = [&](int y) { return picture.constScanLine(segment.top() + y) + left; };
  if (jpeg) {
    EncodeJpegRows({segment.width(), segment.height(), JpegRows::Bgr, row}, out);
    return;
  }
  BmpRowWriter writer(out, segment.width(), segment.height());
  // Bottom row first, the writer never needs to seek, so the output device need not allow it.
  for (int y = segment.height() - 1; y >= 0; --y) writer.WriteRow(y, row(y));  // as stored
}

}  // namespace

QImage LoadChopPicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw ImageError(QStringLiteral("The file cannot be opened: %1.").arg(file.errorString()));
  const QString extension = LowerExtension(path);
  return extension == QLatin1String("bmp") ? LoadBmp(file) : LoadJpeg(file);
}

// Base "C:/pics/a", row 2, column 3 and ".jpg" give "C:/pics/aR2C3.jpg".
QString ChopNames::SegmentPath(int row, int column) const {
  // One pass over the pattern: a path may hold "%1" itself.
  return QStringLiteral("%1R%2C%3%4")
      .arg(base, QString::number(row), QString::number(column), extension);
}

std::optional<ChopNames> ChopNamesFor(const QString& chosen) {
  // The test is on the lower-cased extension, so "Photo.JPG" yields extension ".jpg".
  const QString extension = LowerExtension(chosen);
  if (extension != QLatin1String("bmp") && extension != QLatin1String("jpg")) return std::nullopt;
  ChopNames names;
  names.extension = QLatin1Char('.') + extension;
  names.base = PathWithoutExtension(chosen);
  names.htmlPath = names.base + QStringLiteral(".htm");
  return names;
}

// Names only the first and last segment: 2 rows and 3 columns give "6 image files" from baseR1C1
// to baseR2C3.
QString ChopAdviceText(const ChopNames& n, int rows, int columns) {
  return QStringLiteral(
             "%1 image files will now be created named\n%2\n ( R indicates Row, C "
             "indicates Column ) to \n%3\n plus HTML file %4")
      .arg(rows * columns)
      .arg(n.base + QStringLiteral("R1C1") + n.extension, n.SegmentPath(rows, columns), n.htmlPath);
}

QStringList ExistingChopFiles(const ChopNames& names, int rows, int columns) {
  QStringList existing;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c)
      if (QFileInfo::exists(names.SegmentPath(r, c))) existing << names.SegmentPath(r, c);
  if (QFileInfo::exists(names.htmlPath)) existing << names.htmlPath;
  return existing;
}

QString HtmlFileUrl(const QString& path) {
  // The absolute path is made a URL with special characters percent-encoded, then HTML-escaped so
  // a "&" cannot break the attribute.
  const QString url =
      QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
  return url.toHtmlEscaped();
}

QByteArray ChopTableStart() {
  return Line(QStringLiteral("<TABLE CELLSPACING = 0 CELLPADDING = 0 BORDER = 0>"));
}
QByteArray ChopRowStart() { return Line(QStringLiteral("<TR>")); }
QByteArray ChopRowEnd() { return Line(QStringLiteral("</TR>")); }
QByteArray ChopTableEnd() { return Line(QStringLiteral("</TABLE>")); }

QByteArray ChopCell(const QString& segmentPath, int width, int height) {
  return Line(QStringLiteral("<TD><IMG SRC = \"%1\" WIDTH=%2 HEIGHT=%3 ></TD>")
                  .arg(HtmlFileUrl(segmentPath), QString::number(width), QString::number(height)));
}

ChopSaveResult SaveChop(const QImage& picture, const CutList& columns, const CutList& rows,
                        const ChopNames& names) {
  ChopSaveResult result;
  auto fail = [&](ChopSaveResult::Failure failure, const QString& path, const QString& reason) {
    result.failure = failure;
    result.failedPath = path;
    result.reason = reason;
    return result;
  };
  // The table's file is opened first (a table that cannot be made stops the save before any
  // segment) and appears only once every segment is in place.
  QSaveFile html(names.htmlPath);
  if (const QString why = WhyNotCreatable(names.htmlPath); !why.isEmpty())
    return fail(ChopSaveResult::HtmlNotCreated, names.htmlPath, why);
  if (!html.open(QIODevice::WriteOnly))
    return fail(ChopSaveResult::HtmlNotCreated, names.htmlPath, html.errorString());
  const bool jpeg = names.extension == QLatin1String(".jpg");
  const int count = rows.Count() * columns.Count();
  // Segment i is row-major: with 3 columns, i = 4 is row 1, column 1 counted from 0, and path
  // R2C2.
  auto rect = [&](int i) {
    return SegmentRect(columns, rows, i / columns.Count(), i % columns.Count());
  };
  auto path = [&](int i) {
    return names.SegmentPath(i / columns.Count() + 1, i % columns.Count() + 1);
  };
  // Segments go into place together once all are written.
  FileBatch segments;
  const FileBatch::Outcome added = segments.Add(
      count, path, [&](int i, QIODevice& out) { WriteSegment(picture, rect(i), jpeg, out); });
  QStringList written;
  // On failure added.failed is the failing segment's index, so only the segments before it are
  // listed.
  for (int i = 0; i < (added ? count : added.failed); ++i) written << path(i);
  if (!added) {
    // Cancelling drops the table; the finished segments are reported in the result only if the
    // batch commits.
    html.cancelWriting();
    // The segments finished before it are kept, as the message says.
    if (segments.Commit()) result.written = written;
    return fail(ChopSaveResult::SegmentNotWritten, path(added.failed), added.reason);
  }
  if (const WriteResult committed = segments.Commit(); !committed) {
    html.cancelWriting();
    return fail(ChopSaveResult::SegmentNotWritten, names.SegmentPath(1, 1), committed.reason);
  }
  result.written = written;
  QByteArray table = ChopTableStart();
  // Rows outer and columns inner match the row-major index, so written[i] is the segment of that
  // cell.
  for (int r = 0; r < rows.Count(); ++r) {
    table += ChopRowStart();
    for (int c = 0; c < columns.Count(); ++c) {
      const int i = r * columns.Count() + c;
      table += ChopCell(written[i], rect(i).width(), rect(i).height());
    }
    table += ChopRowEnd();
  }
  table += ChopTableEnd();
  html.write(table);
  if (!html.commit())
    return fail(ChopSaveResult::HtmlNotWritten, names.htmlPath, html.errorString());
  return result;
}
