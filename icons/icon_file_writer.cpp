/*
 * Builds a one-image icon file in memory and writes it in one step. IconFileBytes converts the
 * icon to ARGB32, then appends the 6-byte file head, one 16-byte directory entry, the 40-byte
 * information header and the 64-byte palette. After these come the 4-bit colour rows and the 1-bit
 * mask rows, each stored bottom-up and padded to 4 bytes. NearestStandardColour picks each opaque
 * pixel's palette index, and WriteIconFile passes the finished bytes to QSaveFile.
 */
#include "icons/icon_file_writer.h"

#include <QSaveFile>
#include <climits>
#include <stdexcept>

namespace icons {

const std::array<QRgb, 16> kStandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

namespace {

void Put16(QByteArray& out, unsigned v) {
  out.append(char(v & 0xFF));
  out.append(char(v >> 8 & 0xFF));
}

void Put32(QByteArray& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Rounds up to a multiple of 4: 5 gives 8 and 16 stays 16.
int Padded(int bytes) { return (bytes + 3) / 4 * 4; }

}  // namespace

int NearestStandardColour(QRgb colour) {
  int best = 0, bestDistance = INT_MAX;
  for (int i = 0; i < int(kStandardPalette.size()); ++i) {
    const int dr = qRed(colour) - qRed(kStandardPalette[i]);
    const int dg = qGreen(colour) - qGreen(kStandardPalette[i]);
    const int db = qBlue(colour) - qBlue(kStandardPalette[i]);
    // Squared RGB distance with alpha ignored; the strict < keeps the first of equal distances.
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) best = i, bestDistance = distance;
  }
  return best;
}

QByteArray IconFileBytes(const QImage& icon) {
  const QImage image = icon.convertToFormat(QImage::Format_ARGB32);
  const int w = image.width(), h = image.height();
  if (w < 1 || h < 1 || w > 255 || h > 255) throw std::invalid_argument("icon size out of range");
  // For 32 x 32: colour stride Padded(16) = 16 and mask stride Padded(4) = 4, giving 512 + 128
  // bytes.
  const int colourStride = Padded((w + 1) / 2), maskStride = Padded((w + 7) / 8);
  const int colourSize = colourStride * h, maskSize = maskStride * h;

  QByteArray out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon
  Put16(out, 1);  // one image
  out.append(char(w));
  out.append(char(h));
  Put16(out, 4);  // planes x bits per pixel
  Put32(out, 0);
  // 104 is the 40-byte header plus the 64-byte palette, so 32 x 32 gives 744 image bytes, starting
  // at offset 22 (6-byte head + 16-byte entry).
  Put32(out, 104 + colourSize + maskSize);
  Put32(out, 22);

  Put32(out, 40);
  Put32(out, std::uint32_t(w));
  Put32(out, std::uint32_t(h * 2));  // colour and mask images together
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);  // no compression
  // Counts the colour rows only, not the mask.
  Put32(out, std::uint32_t(colourSize));
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolutions, colours used and important
  // Each palette entry is stored as blue, green, red and a zero byte.
  for (QRgb c : kStandardPalette)
    Put32(out, std::uint32_t(qBlue(c) | qGreen(c) << 8 | qRed(c) << 16));

  // Zero-filled, so padding bytes stay 0 and every mask bit stays 0 (opaque) unless a pixel sets
  // it.
  QByteArray colour(colourSize, '\0'), mask(maskSize, '\0');
  for (int y = 0; y < h; ++y) {
    const int row = h - 1 - y;  // bottom row first
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      if (qAlpha(pixels[x]) < 128) {
        // Leftmost pixel in the top bit: x = 9 sets 0x40 in byte 1 of the row.
        mask[row * maskStride + x / 8] = char(mask[row * maskStride + x / 8] | (0x80 >> (x % 8)));
        continue;  // colour 0 (black) under a transparent mask bit leaves the background alone
      }
      const int index = NearestStandardColour(pixels[x]);
      char& pair = colour[row * colourStride + x / 2];
      // Even x goes in the high nibble and odd x in the low one: x = 3 with index 12 ORs 0x0C into
      // byte 1.
      pair = char(pair | (x % 2 ? index : index << 4));
    }
  }
  return out + colour + mask;
}

void WriteIconFile(const QImage& icon, const QString& path) {
  const QByteArray bytes = IconFileBytes(icon);
  QSaveFile file(path);
  // The file is committed only after every byte was written; a failed open, a short write or a
  // failed commit throws with QSaveFile's error text.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw std::runtime_error(
        QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

}  // namespace icons
