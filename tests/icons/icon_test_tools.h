#pragma once
// What the icon tests share: the fixture folder, the outside tools that serve as oracles
// (icoutils' wrestool and icotool), and comparing images pixel by pixel.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace icon_test {

inline QString DataFile(const QString& name) {
  return QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) + QStringLiteral("/icons/") + name;
}

inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool HaveTool(const QString& name) {
  return !QStandardPaths::findExecutable(name).isEmpty();
}

// The tool's standard output, or nothing when it could not run or failed.
inline std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return std::nullopt;
  return p.readAllStandardOutput();
}

// Straight alpha with the colour of fully transparent pixels cleared, as the reader gives.
inline QImage Normalised(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if (qAlpha(row[x]) == 0) row[x] = 0;
  }
  return out;
}

// The first differing pixel, described, or an empty text when the images are equal.
inline QString Difference(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size())
    return QStringLiteral("size %1x%2, expected %3x%4")
        .arg(actual.width())
        .arg(actual.height())
        .arg(expected.width())
        .arg(expected.height());
  const QImage a = Normalised(actual), e = Normalised(expected);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != e.pixel(x, y))
        return QStringLiteral("pixel (%1, %2) is %3, expected %4")
            .arg(x)
            .arg(y)
            .arg(a.pixel(x, y), 8, 16, QChar('0'))
            .arg(e.pixel(x, y), 8, 16, QChar('0'));
  return {};
}

}  // namespace icon_test
