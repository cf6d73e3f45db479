/*
 * Fills the table of 216 web-safe colour texts and turns a point in the palettes window into the
 * colour text of the cell under it. BrowserCellAt reads web cells from a table that
 * BuildWebPalette must already have filled, and Mac cells from the fixed MacPalette.
 */
#include "references/browser_palettes.h"

#include "colour/colour_text.h"

void BuildWebPalette(WebPaletteTable& palette) {
  int i = 0;
  for (int r = 0; r <= 5; ++r)
    for (int g = 0; g <= 5; ++g)
      for (int b = 0; b <= 5; ++b) palette[i++] = JoinColourText(51 * r, 51 * g, 51 * b);
}

// clang-format off
const std::array<const char*, 40> MacPalette = {
    "000011", "000022", "000044", "000055", "000077",
    "000088", "0000AA", "0000BB", "0000DD", "0000EE",
    "001100", "002200", "004400", "005500", "007700",
    "008800", "00AA00", "00BB00", "00DD00", "00EE00",
    "110000", "220000", "440000", "550000", "770000",
    "880000", "AA0000", "BB0000", "DD0000", "EE0000",
    "111111", "222222", "444444", "555555", "777777",
    "888888", "AAAAAA", "BBBBBB", "DDDDDD", "EEEEEE",
};
// clang-format on

QString BrowserCellAt(const WebPaletteTable& web, int x, int y) {
  if (x < kWebLeft || y < kBrowserTop) return {};
  const int a = x - kWebLeft;
  if (a >= 300) return {};
  // x 540 to 559 is that gap; without this test it would be read as column 12.
  if (a >= 240 && a < 260) return {};  // the gap between the panels
  int column = a / kBrowserCell;
  const bool mac = column >= 13;
  // Panel columns 13 and 14 (x 560 to 599) are the two Mac columns; for example, x = 575 gives a =
  // 275, column 13, which is Mac column 0.
  if (mac) column -= 13;
  const int row = (y - kBrowserTop) / kBrowserCell;
  // Rows past the end of either panel give an empty text, so the web panel stops after row 17 and
  // the Mac panel after row 19.
  if (mac)
    return row < kMacRows ? QString::fromLatin1(MacPalette[kMacColumns * row + column]) : QString();
  return row < kWebRows ? web[kWebColumns * row + column] : QString();
}
