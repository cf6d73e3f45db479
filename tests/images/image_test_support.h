#pragma once
// Small helpers shared by the tests of the image readers, codecs and writer.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QtEndian>
#include <optional>

// A file of tests/data (CTest names the folder in TESSARY_TEST_DATA).
inline QString TestDataPath(const QString& name) {
  return qEnvironmentVariable("TESSARY_TEST_DATA") + QLatin1Char('/') + name;
}

inline QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Little-endian and big-endian values appended to a byte array.
inline QByteArray& Le16(QByteArray& b, uint16_t v) {
  char c[2];
  qToLittleEndian(v, c);
  return b.append(c, 2);
}
inline QByteArray& Le32(QByteArray& b, uint32_t v) {
  char c[4];
  qToLittleEndian(v, c);
  return b.append(c, 4);
}
inline QByteArray& Be32(QByteArray& b, uint32_t v) {
  char c[4];
  qToBigEndian(v, c);
  return b.append(c, 4);
}

// Runs a function of a device over bytes held in memory.
template <typename F>
auto OverBytes(const QByteArray& bytes, F f) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return f(buffer);
}

// An outside program's standard output, or nothing when it is missing or fails.
inline std::optional<QByteArray> RunTool(const QString& program, const QStringList& args,
                                         const QByteArray& input = {}) {
  if (QStandardPaths::findExecutable(program).isEmpty()) return std::nullopt;
  QProcess p;
  p.start(program, args);
  if (!p.waitForStarted()) return std::nullopt;
  p.write(input);
  p.closeWriteChannel();
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return std::nullopt;
  return p.readAllStandardOutput();
}

// The largest difference of one colour channel between two pictures of the same size.
inline int LargestDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB888);
  const QImage y = b.convertToFormat(QImage::Format_RGB888);
  if (x.size() != y.size()) return 256;
  int largest = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int i = 0; i < x.width() * 3; ++i)
      largest = std::max(largest, std::abs(x.constScanLine(row)[i] - y.constScanLine(row)[i]));
  return largest;
}
