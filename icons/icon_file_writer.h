#pragma once
// The icon file the icon window writes: one image at 4 bits per pixel in the standard
// 16-colour palette, with its AND mask (1 = transparent). A 32 x 32 icon gives 766 bytes.
// The directory entry keeps its historic layout: the byte where other writers put a
// colour count holds planes x bits (4), and the planes and bit-count fields are 0.
#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <array>

namespace icons {

// The 16 colours, black first and white last.
extern const std::array<QRgb, 16> kStandardPalette;

// The index of the palette colour nearest to the colour (the first of equals).
int NearestStandardColour(QRgb colour);

// The file's bytes for an icon of 1 to 255 pixels a side. Pixels at least half opaque
// take their nearest palette colour; the others are transparent.
QByteArray IconFileBytes(const QImage& icon);

// Writes the file whole or not at all; an earlier file of that name stays as it was when
// the write fails. Throws std::runtime_error saying why.
void WriteIconFile(const QImage& icon, const QString& path);

}  // namespace icons
