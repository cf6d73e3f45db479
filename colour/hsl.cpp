/*
 * Converts packed colours to and from hue in degrees and saturation and lightness in percent, as
 * CSS hsl() has them, and formats the hsl() text.
 */
#include "colour/hsl.h"

#include <algorithm>
#include <cmath>

Hsl HslOf(TColor colour) {
  const double r = RedOf(colour) / 255.0, g = GreenOf(colour) / 255.0, b = BlueOf(colour) / 255.0;
  const double high = std::max({r, g, b}), low = std::min({r, g, b});
  const double lightness = (high + low) / 2;
  const double range = high - low;
  Hsl hsl;
  hsl.lightness = lightness * 100;
  // A grey has no range, so hue and saturation stay as Hsl starts them, which avoids dividing by
  // zero below.
  if (range == 0) return hsl;
  hsl.saturation = range / std::min(lightness, 1 - lightness) / 2 * 100;
  double hue;
  if (high == r)
    hue = (g - b) / range + (g < b ? 6 : 0);
  else if (high == g)
    hue = (b - r) / range + 2;
  else
    hue = (r - g) / range + 4;
  hsl.hue = hue * 60;
  return hsl;
}

TColor ColourOfHsl(const Hsl& hsl) {
  // Wraps any hue into 0..360: -30 gives fmod(-30, 360) + 360 = 330.
  const double hue = std::fmod(std::fmod(hsl.hue, 360.0) + 360.0, 360.0);
  const double s = std::clamp(hsl.saturation, 0.0, 100.0) / 100;
  const double l = std::clamp(hsl.lightness, 0.0, 100.0) / 100;
  const double a = s * std::min(l, 1 - l);
  // Each channel n (red 0, green 8, blue 4) follows the hue round a 12-step circle.
  const auto channel = [&](int n) {
    const double k = std::fmod(n + hue / 30, 12.0);
    // For pure red (hue 0, s 1, l 0.5, so a 0.5), red's k is 0, the min is -3 and the max is -1,
    // so v = 0.5 + 0.5 = 1.
    const double v = l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    return int(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  return RGBValue(channel(0), channel(8), channel(4));
}

QString HslText(int hue, int saturation, int lightness) {
  return QStringLiteral("hsl(%1, %2%, %3%)").arg(hue).arg(saturation).arg(lightness);
}
