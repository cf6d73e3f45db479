#pragma once
// The spectrum palette on the right of the 24-bit colour window: 6 columns, one a green
// level, and 32 rows in two blocks of 16. In the upper block red and blue rise together;
// in the lower block red rises while blue falls. Each cell is 20 x 10 pixels with its
// channel values written around the grid. Painting and picking share this geometry.
#include <QString>
#include <optional>
#include <vector>

#include "colour/colour_value.h"

constexpr int kPaletteColumns = 6;
constexpr int kPaletteRows = 32;
constexpr int kPaletteBlockRows = 16;
constexpr int kPaletteLeft = 360;
constexpr int kPaletteTop = 12;
constexpr int kPaletteColumnPitch = 40;
constexpr int kPaletteRowPitch = 13;
constexpr int kPaletteCellWidth = 20;
constexpr int kPaletteCellHeight = 10;

struct ChannelValues {
  int red = 0, green = 0, blue = 0;
  bool operator==(const ChannelValues&) const = default;
};

// (left, top, right, bottom), the right column and bottom row left out.
struct CellRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const CellRect&) const = default;
};

ChannelValues PaletteCellColour(int column, int row);
CellRect PaletteCellRect(int column, int row);

// The colour text of the cell that the point hits, or nothing. The area that picks a cell
// is one pixel wider and taller than the painted cell.
std::optional<QString> PaletteCellAt(int x, int y);

// A value written beside the grid: its top-left corner, its text and its font colour.
struct PaletteLabel {
  int x = 0, y = 0;
  QString text;
  TColor colour = kBlack;
};

// The 70 labels in the order they are painted: the six column headings (green levels),
// the 32 red values down the left, the 32 blue values down the right.
std::vector<PaletteLabel> PaletteLabels();
