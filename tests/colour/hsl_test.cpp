// Hue, saturation and lightness as CSS hsl() reads them.
#include <gtest/gtest.h>

#include "colour/colour_text.h"
#include "colour/hsl.h"

namespace {

// Hues outside 0..360 wrap, so 360 gives red and -120 gives blue. Saturation and lightness beyond
// 0..100 are cut, so {0, 150, -10} becomes lightness 0, which is black.
TEST(Hsl, CssColoursGiveTheirCodes) {
  const struct {
    Hsl hsl;
    const char* code;
  } cases[] = {
      {{0, 100, 50}, "FF0000"},   {{120, 100, 50}, "00FF00"},    {{240, 100, 50}, "0000FF"},
      {{30, 100, 50}, "FF8000"},  {{120, 100, 25}, "008000"},    {{0, 0, 50}, "808080"},
      {{360, 100, 50}, "FF0000"}, {{-120, 100, 50}, "0000FF"},   {{200, 50, 0}, "000000"},
      {{200, 50, 100}, "FFFFFF"}, {{300, 76.1, 72.2}, "EE82EE"},  // violet
      {{0, 150, -10}, "000000"},                                  // out of range: cut
  };
  for (const auto& c : cases)
    EXPECT_EQ(ValueToColourText(ColourOfHsl(c.hsl)).toStdString(), c.code)
        << c.hsl.hue << " " << c.hsl.saturation << " " << c.hsl.lightness;
}

TEST(Hsl, ColoursGiveTheirHueSaturationAndLightness) {
  const struct {
    const char* code;
    // 0x80 = 128 gives the odd expectations. FF0080 has hue 360 − 60·128/255 ≈ 329.9, and 808080
    // has lightness 128/255 ≈ 50.2%. For 102030, max 48 and min 16 give lightness 32/255 = 12.5%
    // and saturation 32/64 = 50%.
    double hue, saturation, lightness;
  } cases[] = {
      {"FF0000", 0, 100, 50},  {"0000FF", 240, 100, 50},   {"FF00FF", 300, 100, 50},
      {"808080", 0, 0, 50.2},  {"000000", 0, 0, 0},        {"FFFFFF", 0, 0, 100},
      {"FF8800", 32, 100, 50}, {"FF0080", 329.9, 100, 50}, {"102030", 210, 50, 12.5},
  };
  for (const auto& c : cases) {
    const Hsl hsl = HslOf(ColourTextToValue(QString::fromLatin1(c.code)));
    EXPECT_NEAR(hsl.hue, c.hue, 0.1) << c.code;
    EXPECT_NEAR(hsl.saturation, c.saturation, 0.1) << c.code;
    EXPECT_NEAR(hsl.lightness, c.lightness, 0.1) << c.code;
  }
}

// Reading a colour and writing it back changes nothing, across the whole cube.
TEST(Hsl, EveryColourComesBackFromItsHsl) {
  // These steps sample 52 × 86 × 37 colours of the cube rather than every one.
  for (int r = 0; r < 256; r += 5)
    for (int g = 0; g < 256; g += 3)
      for (int b = 0; b < 256; b += 7) {
        const TColor c = RGBValue(r, g, b);
        ASSERT_EQ(ColourOfHsl(HslOf(c)), c) << r << "," << g << "," << b;
      }
}

// The hue is written bare and the other two with a percent sign, separated by ", ".
TEST(Hsl, CssText) { EXPECT_EQ(HslText(30, 100, 50), "hsl(30, 100%, 50%)"); }

}  // namespace
