#pragma once
// Conversion of the program's colour values (colour/colour_value.h) to and from Qt
// colours; it happens only in the platform layer.
#include <QColor>

#include "colour/colour_value.h"

namespace platform {

// The value types under the platform's name as well, for the windows and the canvas.
using ::BlueOf;
using ::GreenOf;
using ::kBlack;
using ::kBlue;
using ::kGreen;
using ::kNavy;
using ::kRed;
using ::kWhite;
using ::kWindowColour;
using ::RedOf;
using ::RGBValue;
using ::TColor;

inline QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline TColor FromQColor(const QColor& q) { return RGBValue(q.red(), q.green(), q.blue()); }
inline QRgb ToQRgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
inline TColor FromQRgb(QRgb q) { return RGBValue(qRed(q), qGreen(q), qBlue(q)); }

}  // namespace platform
