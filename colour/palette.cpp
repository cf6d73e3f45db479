/*
 * Gives the spectrum palette's cell colours, cell rectangles, hit test and side labels, all worked
 * out from the constants in palette.h, so painting and picking agree.
 */
#include "colour/palette.h"

#include "colour/colour_text.h"
#include "colour/grid_geometry.h"

// Green steps by 51 per column, 0 to 255. Row 5 gives red = blue = 85; row 20, in the lower block,
// gives red 17 * 4 = 68 and blue 17 * 11 = 187.
ChannelValues PaletteCellColour(int column, int row) {
  const int green = 51 * column;
  if (row < kPaletteBlockRows) return {17 * row, green, 17 * row};
  return {17 * (row - kPaletteBlockRows), green, 17 * (kPaletteRows - 1 - row)};
}

// Column 2, row 3 gives (440, 51, 460, 61).
CellRect PaletteCellRect(int column, int row) {
  const int left = kPaletteLeft + kPaletteColumnPitch * column;
  const int top = kPaletteTop + kPaletteRowPitch * row;
  return {left, top, left + kPaletteCellWidth, top + kPaletteCellHeight};
}

std::optional<QString> PaletteCellAt(int x, int y) {
  static constexpr GridGeometry kGrid{kPaletteLeft,     kPaletteTop,       kPaletteColumnPitch,
                                      kPaletteRowPitch, kPaletteCellWidth, kPaletteCellHeight,
                                      kPaletteColumns,  kPaletteRows};
  const std::optional<QPoint> cell = GridCellAt(kGrid, x, y);
  if (!cell) return std::nullopt;
  const ChannelValues c = PaletteCellColour(cell->x(), cell->y());
  return JoinColourText(c.red, c.green, c.blue);
}

// The red and blue labels read the channel of column 0, so the red values start again at 0 in row
// 16, where blue starts at 255.
std::vector<PaletteLabel> PaletteLabels() {
  std::vector<PaletteLabel> labels;
  labels.reserve(kPaletteColumns + 2 * kPaletteRows);
  for (int c = 0; c < kPaletteColumns; ++c)
    labels.push_back(
        {363 + kPaletteColumnPitch * c, -1, ChannelPairText(51 * c), RGBValue(0, 128, 0)});
  for (int r = 0; r < kPaletteRows; ++r)
    labels.push_back({336, 10 + kPaletteRowPitch * r, ChannelPairText(PaletteCellColour(0, r).red),
                      RGBValue(255, 0, 0)});
  for (int r = 0; r < kPaletteRows; ++r)
    labels.push_back({593, 10 + kPaletteRowPitch * r, ChannelPairText(PaletteCellColour(0, r).blue),
                      RGBValue(0, 0, 255)});
  return labels;
}
