#pragma once
// The chopper's files: reading the picture to cut, the names derived from the name the user
// chose, and writing the segments with the HTML table that puts them together again.
//
// Promises to the chopper window:
//  - LoadChopPicture gives the picture one pixel wider and higher than it is (Format_BGR888,
//    the extra column and row white), or throws ImageError saying why: the file cannot be
//    read, is not a BMP or JPEG, is truncated or damaged, is too large for memory, or is
//    wider or higher than cut positions can address (kMaxCutPosition).
//  - SaveChop writes each segment through the one image writer's whole-or-nothing writing,
//    straight from the picture's rows (no copy of the segment, no temporary file), and the
//    table last: the HTML file appears only when every segment is written, and says where
//    its pictures are with file: URLs that any path (spaces, "#", "%", "&") survives.
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

#include "images/cut_model.h"

// Throws ImageError.
QImage LoadChopPicture(const QString& path);

// The names of a save: the chosen file name's extension decides the format.
struct ChopNames {
  QString extension;  // ".bmp" or ".jpg"
  QString base;       // the chosen path without its extension
  QString htmlPath;   // base + ".htm"
  // Row and column counted from 1: base, "R", row, "C", column, extension.
  QString SegmentPath(int row, int column) const;
};

// Nothing unless the chosen file's own name ends in ".bmp" or ".jpg", in any case.
std::optional<ChopNames> ChopNamesFor(const QString& chosen);

// The text of the box that tells the user which files will be made.
QString ChopAdviceText(const ChopNames& names, int rows, int columns);

// The files of the save (segments and table) that exist already.
QStringList ExistingChopFiles(const ChopNames& names, int rows, int columns);

// A local path as a file: URL, escaped for an HTML attribute.
QString HtmlFileUrl(const QString& path);

// The table's lines, each ended by carriage return and line feed.
QByteArray ChopTableStart();
QByteArray ChopRowStart();
QByteArray ChopCell(const QString& segmentPath, int width, int height);
QByteArray ChopRowEnd();
QByteArray ChopTableEnd();

struct ChopSaveResult {
  enum Failure { None, HtmlNotCreated, SegmentNotWritten, HtmlNotWritten } failure = None;
  QString failedPath;   // the file that could not be written
  QString reason;       // why, as a sentence
  QStringList written;  // the segment files finished, in the order written
  explicit operator bool() const { return failure == None; }
};

// Writes the segments of `picture` (as LoadChopPicture gives it) in row-major order, then
// the table. Stops at the first failure, keeping the segments finished before it.
ChopSaveResult SaveChop(const QImage& picture, const CutList& columns, const CutList& rows,
                        const ChopNames& names);
