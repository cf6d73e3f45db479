#pragma once
// The colours that browsers show undithered on 256-colour displays, and where the
// palettes window paints them: the 216 "web-safe" colours in an 18 x 12 grid on the left
// and 40 further Macintosh colours in a 20 x 2 grid on the right. Cells touch, and every
// pixel of a cell, its outline included, belongs to it.
#include <QString>
#include <array>

using WebPaletteTable = std::array<QString, 216>;

// Entry 36r + 6g + b is red 51r, green 51g, blue 51b (r, g, b from 0 to 5).
void BuildWebPalette(WebPaletteTable& palette);

// The multiples of 0x11 that are not multiples of 0x33, as blues, greens, reds and greys.
extern const std::array<const char*, 40> MacPalette;

constexpr int kBrowserCell = 20;
constexpr int kWebLeft = 300;
constexpr int kWebColumns = 12;
constexpr int kWebRows = 18;
constexpr int kMacLeft = 560;
constexpr int kMacColumns = 2;
constexpr int kMacRows = 20;
constexpr int kBrowserTop = 20;

// The colour text of the cell under a client point, or an empty text off every cell.
QString BrowserCellAt(const WebPaletteTable& web, int x, int y);
