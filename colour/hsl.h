#pragma once
// Hue, saturation and lightness as CSS hsl() defines them: hue in degrees round the colour
// circle (red 0, green 120, blue 240), saturation and lightness in per cent. The "HSL"
// buttons of the 24-bit colour window let the user alter a colour this way.
#include <QString>

#include "colour/colour_value.h"

struct Hsl {
  double hue = 0;         // degrees, 0 up to 360
  double saturation = 0;  // per cent, 0 to 100
  double lightness = 0;   // per cent, 0 to 100
};

// The hue, saturation and lightness of a colour; a grey has hue and saturation 0.
Hsl HslOf(TColor colour);
// The colour of hsl(hue, saturation%, lightness%): the hue is taken round the circle,
// saturation and lightness are cut to 0..100, and each channel is rounded to the nearest
// value 0..255. Exact values give back the colour they were read from.
TColor ColourOfHsl(const Hsl& hsl);
// The CSS text of whole values, "hsl(30, 100%, 50%)".
QString HslText(int hue, int saturation, int lightness);
